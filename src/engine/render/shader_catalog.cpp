#include "engine/render/shader_catalog.h"

#include <array>

#include "engine/render/decal_clip_program.h"

namespace engine {
namespace {

namespace mp = material_property;
using T = ShaderPropertyType;

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};
// Large enough to contain any scene, small enough to stay exact in the shaders' highp floats.
constexpr glm::vec4 kNoClip{-1.0e9f, 1.0e9f, 2.0e9f, 2.0e9f};

constexpr std::array kUnlit{ShaderProperty{mp::kColor, T::Color, kWhite},
                            ShaderProperty{mp::kMainTexture, T::Texture, kWhite},
                            ShaderProperty{mp::kClipRect, T::Vector, kNoClip}};
constexpr std::array kUi{ShaderProperty{mp::kColor, T::Color, kWhite},
                         ShaderProperty{mp::kMainTexture, T::Texture, kWhite}};
constexpr std::array kLit{ShaderProperty{mp::kColor, T::Color, kWhite},
                          ShaderProperty{mp::kMainTexture, T::Texture, kWhite},
                          ShaderProperty{mp::kDecalTexture, T::Texture, kClear},
                          ShaderProperty{mp::kEmission, T::Color, kBlack}};

const std::array kShaders{ShaderInfo{"unlit", kUnlit}, ShaderInfo{"ui", kUi}, ShaderInfo{"lit", kLit},
                          ShaderInfo{kDecalClipProgram, DecalClipProperties()}};

}  // namespace

std::span<const ShaderInfo> BuiltInShaders() { return kShaders; }

const ShaderInfo* FindShaderInfo(std::string_view name) {
  for (const ShaderInfo& info : kShaders) {
    if (info.name == name) return &info;
  }
  return nullptr;
}

ShaderHandle BuiltInShaderHandle(std::string_view name) {
  for (std::size_t i = 0; i < kShaders.size(); ++i) {
    if (kShaders[i].name == name) return {static_cast<std::uint32_t>(i + 1), 1};
  }
  return {};
}

const ShaderInfo* BuiltInShader(ShaderHandle handle) {
  if (handle.generation != 1 || handle.index == 0 || handle.index > kShaders.size()) return nullptr;
  return &kShaders[handle.index - 1];
}

glm::vec4 PropertyValue(const ShaderProperty& property, const MaterialParams* material) {
  if (material) {
    std::optional<glm::vec4> value;
    switch (property.type) {
      case T::Color: value = material->GetColor(property.name); break;
      case T::Vector: value = material->GetVector(property.name); break;
      case T::Float:
        if (auto f = material->GetFloat(property.name)) value = glm::vec4(*f, 0, 0, 0);
        break;
      case T::Texture: break;
    }
    if (value) return *value;
  }
  return property.fallback;
}

TextureBinding PropertyTexture(const ShaderProperty& property, const MaterialParams* material) {
  if (material) {
    if (auto binding = material->GetTexture(property.name)) return *binding;
  }
  return {};
}

}  // namespace engine
