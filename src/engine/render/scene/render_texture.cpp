#include "engine/render/scene/render_texture.h"

#include "engine/core/log.h"
#include "engine/render/scene/render_system.h"

namespace engine {
namespace {
void DestroyTarget(RenderDevice& device, RenderTargetHandle handle) { device.DestroyRenderTarget(handle); }
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth) : width_(width), height_(height), depth_(depth) {}

RenderTexture::~RenderTexture() { Release(); }

bool RenderTexture::Create() {
  AttachedDevice device = RenderSystem::Main().attachedDevice();
  if (!device) {
    Log::Error("render texture {} x {}: no render device to make it on", width_, height_);
    return false;
  }
  return static_cast<bool>(DeviceTarget(device));
}

bool RenderTexture::IsCreated() const { return resource_.Owner() != nullptr; }

void RenderTexture::Release() { resource_.Release(DestroyTarget); }

RenderTargetHandle RenderTexture::DeviceTarget(const AttachedDevice& device) {
  if (!device) return {};
  if (RenderTargetHandle current = resource_.On(device)) return current;
  if (refused_) return {};
  RenderTargetHandle made = device.device->CreateRenderTarget({width_, height_, depth_ > 0, sampling});
  if (!made) {
    refused_ = true;
    return {};
  }
  // A new target holds whatever the driver left there; start from transparent black.
  RenderTargetHandle previous = device.device->CurrentRenderTarget();
  PixelRect viewport = device.device->Viewport();
  device.device->SetRenderTarget(made);
  device.device->Clear({glm::vec4(0.0f), depth_ > 0 ? std::optional<float>(1.0f) : std::nullopt});
  device.device->SetRenderTarget(previous);
  device.device->SetViewport(viewport);
  resource_.Reset(device, made, 0, DestroyTarget);
  return made;
}

TextureHandle RenderTexture::DeviceTexture(const AttachedDevice& device) {
  RenderTargetHandle target = DeviceTarget(device);
  return target ? device.device->RenderTargetTexture(target) : TextureHandle{};
}

std::optional<Image> RenderTexture::ReadPixels() {
  RenderDevice* owner = resource_.Owner();
  if (!owner) {
    if (!Create()) return std::nullopt;
    owner = resource_.Owner();
  }
  std::optional<Image> image = owner->ReadPixels(resource_.handle());
  if (!image) Log::Error("render texture {} x {}: reading it back failed", width_, height_);
  return image;
}

}  // namespace engine
