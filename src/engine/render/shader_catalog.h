#pragma once

#include <span>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/render/material_params.h"
#include "engine/render/render_types.h"

namespace engine {

enum class ShaderPropertyType { Color, Vector, Float, Texture };

// One material property a program reads. `fallback` is used when a draw's parameter block lacks
// the property: the value itself (a float uses .x), or for a texture the colour of the 1 x 1
// texture sampled instead.
struct ShaderProperty {
  std::string_view name;
  ShaderPropertyType type;
  glm::vec4 fallback;
};

// The built-in programs. Both back ends implement exactly these, with the same properties:
//   "unlit": _MainTex x _Color, discarded outside _Rect (world x/y: left, top, width, height).
//   "ui":    vertex colour x _MainTex x _Color, for UI quads and text.
//   "lit":   (_MainTex x _Color, with _DecalTex, premultiplied, laid over it by its alpha) lit by
//            the directional light and the ambient term, plus _EmissionColor; alpha from
//            _MainTex x _Color.
//   "decal_clip": a decal image mirrored, tinted and clipped to _Rect (decal_clip_program.h).
struct ShaderInfo {
  std::string_view name;
  std::span<const ShaderProperty> properties;
};

std::span<const ShaderInfo> BuiltInShaders();
const ShaderInfo* FindShaderInfo(std::string_view name);

// Shader handles are the same on every back end: position in BuiltInShaders() + 1.
ShaderHandle BuiltInShaderHandle(std::string_view name);
// The program a handle stands for; null for an empty or unknown handle.
const ShaderInfo* BuiltInShader(ShaderHandle handle);

// The value of a colour, vector or float property for a draw, falling back to the default.
glm::vec4 PropertyValue(const ShaderProperty& property, const MaterialParams* material);
// The texture binding of a texture property; an empty texture handle means "use the fallback".
TextureBinding PropertyTexture(const ShaderProperty& property, const MaterialParams* material);

}  // namespace engine
