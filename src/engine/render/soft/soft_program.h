#pragma once

#include <functional>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "engine/render/material_params.h"
#include "engine/render/mesh_data.h"
#include "engine/render/render_types.h"
#include "engine/render/shader_catalog.h"
#include "engine/render/soft/soft_rasterizer.h"
#include "engine/render/soft/soft_texture.h"

namespace engine {

// One texture property as a draw samples it: a software texture, or its fallback colour.
struct SoftSampler {
  const SoftTexture* texture = nullptr;
  glm::vec4 fallback{1.0f};
  glm::vec2 scale{1.0f};
  glm::vec2 offset{0.0f};

  glm::vec4 Sample(glm::vec2 uv) const { return texture ? SampleTexture(*texture, uv) : fallback; }
  glm::vec2 Transform(glm::vec2 uv) const { return uv * scale + offset; }
};

// The C++ counterpart of one built-in GL program, set up for one draw: the same vertex outputs
// and the same fragment arithmetic, reading the same material properties and defaults.
class SoftProgram final : public FragmentStage {
 public:
  // Finds the software texture behind a handle; null for a stale handle.
  using TextureLookup = std::function<const SoftTexture*(TextureHandle)>;

  SoftProgram(const ShaderInfo& info, const MaterialParams* material, const Lighting& lighting,
              const TextureLookup& lookup);

  // Prepares the transforms for the vertices of one draw.
  void SetTransforms(const glm::mat4& model, const glm::mat4& viewProjection);
  RasterVertex Vertex(const MeshData& mesh, std::size_t index) const;
  bool Shade(const Varyings& in, glm::vec4& color) const override;

 private:
  enum class Kind { Unlit, Ui, Lit, DecalClip };

  Kind kind_;
  glm::vec4 color_{1.0f};
  glm::vec4 emission_{0.0f};
  glm::vec4 clipRect_{0.0f};
  SoftSampler main_;
  SoftSampler decal_;
  Lighting lighting_;
  glm::mat4 model_{1.0f};
  glm::mat4 viewProjection_{1.0f};
  glm::mat3 normalMatrix_{1.0f};
};

}  // namespace engine
