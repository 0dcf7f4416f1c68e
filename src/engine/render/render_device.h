#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/platform/image.h"
#include "engine/render/material_params.h"
#include "engine/render/mesh_data.h"
#include "engine/render/render_types.h"

namespace engine {

// One mesh drawn once with one program.
struct DrawCall {
  MeshHandle mesh;
  ShaderHandle shader;
  const MaterialParams* material = nullptr;  // none: every property takes its default
  glm::mat4 model{1.0f};                     // object to world
  glm::mat4 viewProjection{1.0f};            // world to clip space (GL conventions, z in -w..w)
  BlendMode blend = BlendMode::Opaque;
  bool depthTest = true;   // less-or-equal; without a depth test nothing is written to depth
  bool depthWrite = true;  // also ignored when the target has no depth buffer
  CullMode cull = CullMode::None;
  std::optional<PixelRect> scissor;  // pixels outside it are left alone
  // A range of the mesh's indices; count 0 draws from `firstIndex` to the end.
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

// The device level of rendering: resources behind handles, a current target with its viewport,
// and draw calls. Failures (bad data, stale handles, draws a back end cannot do) return false or
// an empty handle and write an error line; nothing is drawn for a refused draw.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  // "gl" or "software".
  virtual std::string_view BackendName() const = 0;

  // A built-in program by name ("lit", "unlit", "ui"); empty when this back end has none by that name.
  virtual ShaderHandle FindShader(std::string_view name) = 0;

  virtual MeshHandle CreateMesh(const MeshData& data) = 0;
  virtual bool UpdateMesh(MeshHandle mesh, const MeshData& data) = 0;
  virtual void DestroyMesh(MeshHandle mesh) = 0;

  virtual TextureHandle CreateTexture(const Image& image, const TextureSettings& settings = {}) = 0;
  // Replaces the texture's pixels and size.
  virtual bool UpdateTexture(TextureHandle texture, const Image& image) = 0;
  virtual bool SetTextureSettings(TextureHandle texture, const TextureSettings& settings) = 0;
  // Size in pixels; (0, 0) for a stale handle.
  virtual glm::ivec2 TextureSize(TextureHandle texture) const = 0;
  // Render-target textures are destroyed with their target and refused here.
  virtual void DestroyTexture(TextureHandle texture) = 0;

  virtual RenderTargetHandle CreateRenderTarget(const RenderTargetDesc& desc) = 0;
  // The colour buffer of a target as a texture that materials can sample.
  virtual TextureHandle RenderTargetTexture(RenderTargetHandle target) const = 0;
  virtual void DestroyRenderTarget(RenderTargetHandle target) = 0;

  // Makes `target` (empty: the screen) the target of Clear and Draw and sets the viewport to all
  // of it. False for a stale handle, leaving the current target as it was.
  virtual bool SetRenderTarget(RenderTargetHandle target) = 0;
  virtual RenderTargetHandle CurrentRenderTarget() const = 0;
  // Size of a target (empty: the screen) in pixels; (0, 0) for a stale handle.
  virtual glm::ivec2 TargetSize(RenderTargetHandle target) const = 0;
  virtual void SetViewport(const PixelRect& viewport) = 0;
  virtual PixelRect Viewport() const = 0;
  virtual void Clear(const ClearValues& values) = 0;
  virtual void SetLighting(const Lighting& lighting) = 0;
  virtual bool Draw(const DrawCall& call) = 0;

  // All pixels of a target (empty: the screen) as last drawn, top row first; nothing for a stale
  // handle. Reading does not change the current target.
  virtual std::optional<Image> ReadPixels(RenderTargetHandle target) = 0;
};

}  // namespace engine
