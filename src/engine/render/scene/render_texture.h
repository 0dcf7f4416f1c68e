#pragma once

#include <optional>

#include "engine/platform/image.h"
#include "engine/render/scene/texture.h"

namespace engine {

// A texture that cameras draw into: a device render target of a fixed size, with a depth buffer
// when `depth` is above 0 (bits, as asked; the devices give 24). It is made on the current device
// (that of RenderSystem::Main()) when first drawn, sampled or read, and can be sampled by
// materials like any texture.
class RenderTexture final : public Texture {
 public:
  RenderTexture(int width, int height, int depth = 24);
  ~RenderTexture() override;
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int width() const override { return width_; }
  int height() const override { return height_; }
  int depth() const { return depth_; }

  // Sampling settings, taken when the target is made.
  TextureSettings sampling{TextureWrap::Clamp, TextureWrap::Clamp, TextureFilter::Bilinear, 1};

  // Makes the target on the current device now; false (with an error line) when there is no
  // device or it refuses the size. Cleared to transparent black when made.
  bool Create();
  bool IsCreated() const;
  // Frees the target; the next use makes a new, cleared one.
  void Release();

  // The pixels as last drawn, top row first (the top of the camera's view). Nothing (and an
  // error line) when the target cannot be made or read.
  std::optional<Image> ReadPixels();

  // The target on `device`, made there when needed.
  RenderTargetHandle DeviceTarget(const AttachedDevice& device);
  TextureHandle DeviceTexture(const AttachedDevice& device) override;

 private:
  int width_;
  int height_;
  int depth_;
  bool refused_ = false;  // a device refused the size; not asked again
  DeviceResource<RenderTargetHandle> resource_;
};

}  // namespace engine
