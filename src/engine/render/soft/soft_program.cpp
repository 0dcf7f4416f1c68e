#include "engine/render/soft/soft_program.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/core/log.h"
#include "engine/render/soft/soft_decal_clip.h"

namespace engine {

namespace mp = material_property;

SoftProgram::SoftProgram(const ShaderInfo& info, const MaterialParams* material, const Lighting& lighting,
                         const TextureLookup& lookup)
    : kind_(info.name == "lit"               ? Kind::Lit
            : info.name == "ui"              ? Kind::Ui
            : info.name == kDecalClipProgram ? Kind::DecalClip
                                             : Kind::Unlit),
      lighting_(lighting) {
  lighting_.direction = LightTravelDirection(lighting);
  for (const ShaderProperty& property : info.properties) {
    if (property.type == ShaderPropertyType::Texture) {
      TextureBinding binding = PropertyTexture(property, material);
      SoftSampler sampler{nullptr, property.fallback, binding.scale, binding.offset};
      if (binding.texture) {
        sampler.texture = lookup(binding.texture);
        if (!sampler.texture) Log::Error("software device: {} names a destroyed texture", property.name);
      }
      (property.name == mp::kDecalTexture ? decal_ : main_) = sampler;
      continue;
    }
    glm::vec4 value = PropertyValue(property, material);
    if (property.name == mp::kColor) color_ = value;
    if (property.name == mp::kEmission) emission_ = value;
    if (property.name == mp::kClipRect) clipRect_ = value;
  }
}

void SoftProgram::SetTransforms(const glm::mat4& model, const glm::mat4& viewProjection) {
  model_ = model;
  viewProjection_ = viewProjection;
  normalMatrix_ = glm::transpose(glm::inverse(glm::mat3(model)));
}

RasterVertex SoftProgram::Vertex(const MeshData& mesh, std::size_t index) const {
  glm::vec4 world = model_ * glm::vec4(mesh.positions[index], 1.0f);
  glm::vec2 uv = mesh.Uv(index);
  return {viewProjection_ * world,
          Varyings{glm::vec3(world), kind_ == Kind::DecalClip ? DecalClipUv(uv, main_.scale) : main_.Transform(uv),
                   decal_.Transform(uv), normalMatrix_ * mesh.Normal(index),
                   mesh.Color(index)}};
}

bool SoftProgram::Shade(const Varyings& in, glm::vec4& color) const {
  switch (kind_) {
    case Kind::Unlit: {
      if (!InsideClipRect(in.world, clipRect_)) return false;
      color = main_.Sample(in.uv) * color_;
      return true;
    }
    case Kind::Ui: color = in.color * main_.Sample(in.uv) * color_; return true;
    case Kind::DecalClip:
      return ShadeDecalClip(in, clipRect_, color_, [this](glm::vec2 uv) { return main_.Sample(uv); }, color);
    case Kind::Lit: {
      glm::vec4 albedo = main_.Sample(in.uv) * color_;
      glm::vec4 decal = decal_.Sample(in.uv2);
      glm::vec3 base = glm::vec3(albedo) * (1.0f - decal.a) + glm::vec3(decal);  // the overlay is premultiplied
      float length = glm::length(in.normal);
      float diffuse = length > 0.0f ? glm::max(glm::dot(in.normal / length, -lighting_.direction), 0.0f) : 0.0f;
      color = glm::vec4(base * (lighting_.ambient + lighting_.color * diffuse) + glm::vec3(emission_), albedo.a);
      return true;
    }
  }
  return false;
}

}  // namespace engine
