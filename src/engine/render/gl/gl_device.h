#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <memory>

#include "engine/render/gl/gl_context.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/handle_pool.h"
#include "engine/render/render_device.h"

namespace engine {

// The OpenGL ES 3.0 back end. It draws into the context's default framebuffer or into render
// targets (framebuffer objects with an RGBA8 colour texture and an optional 24-bit depth buffer).
// The context must stay alive and current while the device exists.
class GlDevice final : public RenderDevice {
 public:
  // Compiles the built-in programs; nothing (and an error line) when any fails.
  static std::unique_ptr<GlDevice> Create(GlContext& context);
  ~GlDevice() override;
  GlDevice(const GlDevice&) = delete;
  GlDevice& operator=(const GlDevice&) = delete;

  std::string_view BackendName() const override { return "gl"; }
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
  void SetViewport(const PixelRect& viewport) override;
  PixelRect Viewport() const override { return viewport_; }
  void Clear(const ClearValues& values) override;
  void SetLighting(const Lighting& lighting) override { lighting_ = lighting; }
  bool Draw(const DrawCall& call) override;

  std::optional<Image> ReadPixels(RenderTargetHandle target) override;

 private:
  struct Mesh {
    GLuint vao = 0, vertices = 0, indices = 0;
    std::uint32_t indexCount = 0;
  };
  struct Texture {
    GLuint id = 0;
    int width = 0, height = 0;
    TextureSettings settings;
    bool ownedByTarget = false;
  };
  struct Target {
    GLuint framebuffer = 0, depth = 0;
    int width = 0, height = 0;
    TextureHandle texture;
  };

  GlDevice(GlContext& context, GlShaderRegistry programs);
  void Upload(Mesh& mesh, const MeshData& data);
  void Upload(Texture& texture, const Image& image);
  void ApplySettings(const Texture& texture);
  GLuint FallbackTexture(const glm::vec4& color);
  GLuint TextureFor(const GlProgram::PropertySlot& slot, const TextureBinding& binding);
  void BindTarget(RenderTargetHandle target);
  void ApplyViewport();
  // The GL y of a rectangle in the current target: GL counts rows from the bottom, PixelRect from the top.
  GLint BottomUpY(const PixelRect& rect) const;

  GlContext& context_;
  GlShaderRegistry programs_;
  HandlePool<Mesh, MeshHandle> meshes_;
  HandlePool<Texture, TextureHandle> textures_;
  HandlePool<Target, RenderTargetHandle> targets_;
  std::map<std::uint32_t, GLuint> fallbackTextures_;  // 1 x 1 textures by packed colour
  RenderTargetHandle current_;
  PixelRect viewport_;
  Lighting lighting_;
  float maxAnisotropy_ = 1.0f;  // 1 when the driver lacks anisotropic filtering
};

}  // namespace engine
