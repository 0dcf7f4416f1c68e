#pragma once

#include <memory>
#include <vector>

#include "engine/render/handle_pool.h"
#include "engine/render/render_device.h"
#include "engine/render/soft/soft_rasterizer.h"
#include "engine/render/soft/soft_texture.h"

namespace engine {

// The headless back end: draws on the CPU into images, with no GPU and no window. It runs the
// three built-in programs ("unlit", "ui", "lit") on any triangle mesh under any projection, with
// the GL back end's blending, depth, culling, scissor and sampling rules, so that what it draws
// matches the GL back end to within rounding. It has no other programs: FindShader of any other
// name logs and returns an empty handle, and Draw with it is refused with an error line.
class SoftwareDevice final : public RenderDevice {
 public:
  // The "screen" is an image of this size with a depth buffer.
  SoftwareDevice(int screenWidth, int screenHeight);
  // Changes the screen size; the screen's contents are cleared to transparent black.
  void ResizeScreen(int width, int height);

  std::string_view BackendName() const override { return "software"; }
  ShaderHandle FindShader(std::string_view name) override;

  MeshHandle CreateMesh(const MeshData& data) override;
  bool UpdateMesh(MeshHandle mesh, const MeshData& data) override;
  void DestroyMesh(MeshHandle mesh) override;

  TextureHandle CreateTexture(const Image& image, const TextureSettings& settings = {}) override;
  bool UpdateTexture(TextureHandle texture, const Image& image) override;
  bool SetTextureSettings(TextureHandle texture, const TextureSettings& settings) override;
  glm::ivec2 TextureSize(TextureHandle texture) const override;
  void DestroyTexture(TextureHandle texture) override;

  RenderTargetHandle CreateRenderTarget(const RenderTargetDesc& desc) override;
  TextureHandle RenderTargetTexture(RenderTargetHandle target) const override;
  void DestroyRenderTarget(RenderTargetHandle target) override;

  bool SetRenderTarget(RenderTargetHandle target) override;
  RenderTargetHandle CurrentRenderTarget() const override { return current_; }
  glm::ivec2 TargetSize(RenderTargetHandle target) const override;
  void SetViewport(const PixelRect& viewport) override { viewport_ = viewport; }
  PixelRect Viewport() const override { return viewport_; }
  void Clear(const ClearValues& values) override;
  void SetLighting(const Lighting& lighting) override { lighting_ = lighting; }
  bool Draw(const DrawCall& call) override;

  std::optional<Image> ReadPixels(RenderTargetHandle target) override;

 private:
  struct Texture {
    std::shared_ptr<SoftTexture> data;
    bool ownedByTarget = false;
  };
  struct Target {
    std::shared_ptr<SoftTexture> color;  // shared with the target's texture
    std::vector<float> depth;            // empty without a depth buffer
    TextureHandle texture;
  };

  Target* FindTarget(RenderTargetHandle handle);
  const Target* FindTarget(RenderTargetHandle handle) const;
  Texture* FindMutableTexture(TextureHandle handle, std::string_view operation);

  HandlePool<MeshData, MeshHandle> meshes_;
  HandlePool<Texture, TextureHandle> textures_;
  HandlePool<Target, RenderTargetHandle> targets_;
  Target screen_;
  RenderTargetHandle current_;
  PixelRect viewport_;
  Lighting lighting_;
  std::vector<RasterVertex> vertices_;  // per-draw scratch
};

}  // namespace engine
