#pragma once

#include <cstdint>
#include <span>

#include "engine/core/math.h"
#include "engine/platform/image.h"
#include "engine/render/scene/texture.h"

namespace engine {

// A picture held on the CPU (an engine::Image) with its sampling settings. It is uploaded when
// first drawn on a device; pixel edits reach the device after Apply(), setting changes at once.
class Texture2D final : public Texture {
 public:
  Texture2D(int width, int height);
  explicit Texture2D(Image image, const TextureSettings& settings = {});
  ~Texture2D() override;
  Texture2D(const Texture2D&) = delete;
  Texture2D& operator=(const Texture2D&) = delete;

  int width() const override { return image_.Width(); }
  int height() const override { return image_.Height(); }

  const Image& image() const { return image_; }
  // For edits in place; call Apply() afterwards.
  Image& pixels() { return image_; }
  Color GetPixel(int x, int y) const;  // top row is y = 0; outside the picture: clear
  void SetPixel(int x, int y, const Color& color);  // ignored outside the picture
  // Replaces the picture (any size); uploaded with the next Apply().
  void SetImage(Image image) { image_ = std::move(image); }
  // Sends the current pixels to the device at the next draw.
  void Apply() { ++pixelVersion_; }
  // Replaces the picture with a decoded PNG and applies it. False (the picture unchanged, an
  // error line) when the bytes are not a PNG.
  bool LoadImage(std::span<const std::uint8_t> png);

  const TextureSettings& settings() const { return settings_; }
  TextureWrap wrapModeU() const { return settings_.wrapU; }
  TextureWrap wrapModeV() const { return settings_.wrapV; }
  void setWrapMode(TextureWrap wrap);
  void setWrapModeU(TextureWrap wrap);
  void setWrapModeV(TextureWrap wrap);
  TextureFilter filterMode() const { return settings_.filter; }
  void setFilterMode(TextureFilter filter);
  int anisoLevel() const { return settings_.anisotropy; }
  void setAnisoLevel(int level);

  TextureHandle DeviceTexture(const AttachedDevice& device) override;

 private:
  void SettingsChanged() { ++settingsVersion_; }

  Image image_;
  TextureSettings settings_;
  std::uint64_t pixelVersion_ = 1;
  std::uint64_t settingsVersion_ = 1;
  std::uint64_t uploadedSettings_ = 0;
  std::uint64_t refusedVersion_ = 0;
  DeviceResource<TextureHandle> resource_;  // its version is the pixel version uploaded
};

}  // namespace engine
