#include "engine/render/scene/render_system.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/light.h"
#include "engine/render/scene/material.h"
#include "engine/render/scene/mesh.h"
#include "engine/render/scene/render_quality.h"
#include "engine/render/scene/render_texture.h"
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
  const float scale = std::clamp(RenderQuality::current.renderScale, 0.25f, 1.0f);
  RenderTexture* scaled = drawScreen && scale < 1.0f ? ScaledScreen(scale) : nullptr;
  bool scaledCleared = false;
  for (Camera* camera : cameras) {
    if (!camera || (!camera->targetTexture && !drawScreen)) continue;
    if (scaled && !camera->targetTexture && !scaledCleared) {
      // As the screen: black wherever no camera draws.
      if (device.SetRenderTarget(scaled->DeviceTarget(attached_))) device.Clear({glm::vec4(0, 0, 0, 1), 1.0f});
      scaledCleared = true;
    }
    cameraRenderer_.Render(*camera, attached_, stats_, camera->targetTexture ? nullptr : scaled);
  }
  if (scaledCleared) DrawScaledScreen();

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

RenderTexture* RenderSystem::ScaledScreen(float scale) {
  const glm::ivec2 screen = attached_.device->TargetSize({});
  const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(screen.x) * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(screen.y) * scale)));
  if (!scaledScreen_ || scaledScreen_->width() != width || scaledScreen_->height() != height) {
    scaledScreen_ = std::make_shared<RenderTexture>(width, height, 24);
  }
  return scaledScreen_.get();
}

void RenderSystem::DrawScaledScreen() {
  RenderDevice& device = *attached_.device;
  if (!screenQuad_) {
    screenQuad_ = std::make_shared<Mesh>(QuadMesh(), "screenQuad");
    screenCopy_ = std::make_shared<Material>("unlit");
  }
  screenCopy_->setMainTexture(scaledScreen_);
  if (!device.SetRenderTarget({})) return;
  DrawCall call;
  call.mesh = screenQuad_->DeviceMesh(attached_);
  call.shader = screenCopy_->DeviceShader(attached_);
  if (!call.mesh || !call.shader) return;
  call.material = &screenCopy_->DeviceParams(attached_);
  // The unit quad scaled to clip space's -1..1 covers the screen; its UVs run up the picture as
  // a target's texture does.
  call.model = glm::scale(glm::mat4(1.0f), glm::vec3(2.0f, 2.0f, 1.0f));
  call.viewProjection = glm::mat4(1.0f);
  call.blend = BlendMode::Opaque;
  call.depthTest = false;
  call.depthWrite = false;
  call.cull = CullMode::None;
  device.Draw(call);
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
