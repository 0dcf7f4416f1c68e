#include "engine/render/decal_clip_program.h"

#include <array>

namespace engine {
namespace {

namespace mp = material_property;
using T = ShaderPropertyType;

// Large enough to contain any scene, small enough to stay exact in the shaders' highp floats.
constexpr glm::vec4 kNoClip{-1.0e9f, 1.0e9f, 2.0e9f, 2.0e9f};

constexpr std::array kProperties{ShaderProperty{mp::kColor, T::Color, glm::vec4(1.0f)},
                                 ShaderProperty{mp::kMainTexture, T::Texture, glm::vec4(1.0f)},
                                 ShaderProperty{mp::kClipRect, T::Vector, kNoClip}};

}  // namespace

std::span<const ShaderProperty> DecalClipProperties() { return kProperties; }

}  // namespace engine
