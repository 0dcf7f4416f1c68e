#include "engine/render/scene/texture_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/png.h"

namespace engine {
namespace {

void DestroyTexture(RenderDevice& device, TextureHandle handle) { device.DestroyTexture(handle); }

std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::lround(mathf::Clamp01(channel) * 255.0f));
}

}  // namespace

Texture2D::Texture2D(int width, int height) : image_(width, height) {}

Texture2D::Texture2D(Image image, const TextureSettings& settings) : image_(std::move(image)), settings_(settings) {}

Texture2D::~Texture2D() { resource_.Release(DestroyTexture); }

Color Texture2D::GetPixel(int x, int y) const {
  if (!image_.Contains(x, y)) return Color::Clear();
  Rgba8 p = image_.At(x, y);
  return Color::FromBytes(p.r, p.g, p.b, p.a);
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
  if (image_.Contains(x, y)) image_.Set(x, y, {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)});
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> png) {
  std::optional<Image> decoded = DecodePng(png);
  if (!decoded) return false;
  image_ = std::move(*decoded);
  Apply();
  return true;
}

void Texture2D::setWrapMode(TextureWrap wrap) {
  settings_.wrapU = settings_.wrapV = wrap;
  SettingsChanged();
}

void Texture2D::setWrapModeU(TextureWrap wrap) {
  settings_.wrapU = wrap;
  SettingsChanged();
}

void Texture2D::setWrapModeV(TextureWrap wrap) {
  settings_.wrapV = wrap;
  SettingsChanged();
}

void Texture2D::setFilterMode(TextureFilter filter) {
  settings_.filter = filter;
  SettingsChanged();
}

void Texture2D::setAnisoLevel(int level) {
  settings_.anisotropy = std::max(level, 1);
  SettingsChanged();
}

TextureHandle Texture2D::DeviceTexture(const AttachedDevice& device) {
  if (!device) return {};
  TextureHandle current = resource_.On(device);
  if (!current) {
    if (refusedVersion_ == pixelVersion_) return {};
    current = device.device->CreateTexture(image_, settings_);
    if (!current) {
      refusedVersion_ = pixelVersion_;
      return {};
    }
    resource_.Reset(device, current, pixelVersion_, DestroyTexture);
    uploadedSettings_ = settingsVersion_;
    return current;
  }
  if (resource_.version() != pixelVersion_ && refusedVersion_ != pixelVersion_) {
    // A refused picture leaves the last good one on the device.
    if (device.device->UpdateTexture(current, image_)) {
      resource_.SetVersion(pixelVersion_);
    } else {
      refusedVersion_ = pixelVersion_;
    }
  }
  if (uploadedSettings_ != settingsVersion_) {
    device.device->SetTextureSettings(current, settings_);
    uploadedSettings_ = settingsVersion_;
  }
  return current;
}

}  // namespace engine
