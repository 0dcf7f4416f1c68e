#include "engine/render/scene/render_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/light.h"
#include "engine/render/screenshot.h"

namespace engine {

RenderSystem& RenderSystem::Main() {
  static RenderSystem system;
  return system;
}

RenderSystem& RenderSystem::Install() {
  World::Get().AddSystem(&Main());
  return Main();
}

RenderSystem::~RenderSystem() { Detach(); }

void RenderSystem::Detach() {
  if (attached_) device_registry::Detach(attached_.serial);
  attached_ = {};
  output_.reset();
}

void RenderSystem::SetDevice(RenderDevice* device, bool drawsScreen) {
  Detach();
  drawsScreen_ = drawsScreen;
  if (device) attached_ = device_registry::Attach(*device);
}

void RenderSystem::SetOutput(std::unique_ptr<RenderOutput> output) {
  Detach();
  output_ = std::move(output);
  drawsScreen_ = true;
  if (output_) {
    attached_ = device_registry::Attach(output_->device());
    drawsScreen_ = output_->drawsScreen();
  }
}

glm::ivec2 RenderSystem::ScreenSize() const {
  if (attached_) return attached_.device->TargetSize({});
  return {Application::ScreenWidth(), Application::ScreenHeight()};
}

void RenderSystem::RenderFrame() {
  stats_ = {};
  if (!attached_) return;
  RenderDevice& device = *attached_.device;
  const bool drawScreen = drawsScreen_ && screenDrawing_;
  if (drawScreen) {
    // Whatever no camera covers shows black rather than an older frame.
    device.SetRenderTarget({});
    device.Clear({glm::vec4(0, 0, 0, 1), 1.0f});
  }

  cameraOrder_.assign(Camera::allCameras().begin(), Camera::allCameras().end());
  std::stable_sort(cameraOrder_.begin(), cameraOrder_.end(), [](const Camera* a, const Camera* b) {
    bool aOffscreen = a->targetTexture != nullptr, bOffscreen = b->targetTexture != nullptr;
    if (aOffscreen != bOffscreen) return aOffscreen;
    return a->depth < b->depth;
  });
  // Copied: a camera may be disabled or destroyed by code that runs while another draws.
  std::vector<Ref<Camera>> cameras(cameraOrder_.begin(), cameraOrder_.end());
  for (Camera* camera : cameras) {
    if (!camera || (!camera->targetTexture && !drawScreen)) continue;
    cameraRenderer_.Render(*camera, attached_, stats_);
  }

  if (drawScreen) {
    std::vector<OverlayEntry> overlays = overlays_;  // an overlay may add or remove overlays
    for (const OverlayEntry& overlay : overlays) {
      device.SetRenderTarget({});
      overlay.draw(device);
    }
  }
  if (requestedScreenshot_) {
    std::filesystem::path path = std::move(*requestedScreenshot_);
    requestedScreenshot_.reset();
    SaveScreenshot(path);
  }
}

bool RenderSystem::RenderCamera(Camera& camera) {
  if (!attached_) {
    Log::Error("camera {}: no render device to draw with", camera.gameObject()->name);
    return false;
  }
  return cameraRenderer_.Render(camera, attached_, stats_);
}

int RenderSystem::AddOverlay(Overlay overlay, int order) {
  int id = nextOverlayId_++;
  auto at = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                             [](int o, const OverlayEntry& e) { return o < e.order; });
  overlays_.insert(at, {id, order, std::move(overlay)});
  return id;
}

void RenderSystem::RemoveOverlay(int id) {
  std::erase_if(overlays_, [id](const OverlayEntry& e) { return e.id == id; });
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& path) {
  if (!attached_) {
    Log::Error("screenshot {} not taken: no render device", path.string());
    return false;
  }
  if (!drawsScreen_) {
    Log::Error("screenshot {} not taken: the screen is not drawn in this mode", path.string());
    return false;
  }
  return Screenshot(*attached_.device, {}, path);
}

void RenderSystem::RequestScreenshot(std::filesystem::path path) { requestedScreenshot_ = std::move(path); }

void RenderSystem::Present() {
  if (output_) output_->Present();
}

void RenderSystem::Reset() {
  stats_ = {};
  requestedScreenshot_.reset();
  RenderSettings::ambientLight = RenderSettings::kDefaultAmbient;
}

}  // namespace engine
