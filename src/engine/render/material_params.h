#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/render_types.h"

namespace engine {

// Property names the built-in programs read.
namespace material_property {
inline constexpr std::string_view kColor = "_Color";             // main colour (tint)
inline constexpr std::string_view kMainTexture = "_MainTex";     // main texture
inline constexpr std::string_view kDecalTexture = "_DecalTex";   // premultiplied overlay laid over the albedo by its alpha
inline constexpr std::string_view kEmission = "_EmissionColor";  // added after lighting
inline constexpr std::string_view kClipRect = "_Rect";           // world x/y clip: left, top, width, height
}  // namespace material_property

// A texture as a material uses it: sampled at uv x scale + offset, so a scale of -1 on an axis
// mirrors the picture along it (with repeat wrapping).
struct TextureBinding {
  TextureHandle texture;
  glm::vec2 scale{1.0f, 1.0f};
  glm::vec2 offset{0.0f, 0.0f};
};

// The named values one draw hands to its program: colours, vectors, floats and textures. Names a
// program does not read are ignored; names a program reads but the block lacks take the
// program's defaults (see shader_catalog.h).
class MaterialParams {
 public:
  void SetColor(std::string_view name, const glm::vec4& value) { Put(colors_, name, value); }
  void SetVector(std::string_view name, const glm::vec4& value) { Put(vectors_, name, value); }
  void SetFloat(std::string_view name, float value) { Put(floats_, name, value); }
  void SetTexture(std::string_view name, TextureHandle texture) { Binding(name).texture = texture; }
  void SetTextureScale(std::string_view name, glm::vec2 scale) { Binding(name).scale = scale; }
  void SetTextureOffset(std::string_view name, glm::vec2 offset) { Binding(name).offset = offset; }

  std::optional<glm::vec4> GetColor(std::string_view name) const { return Find(colors_, name); }
  std::optional<glm::vec4> GetVector(std::string_view name) const { return Find(vectors_, name); }
  std::optional<float> GetFloat(std::string_view name) const { return Find(floats_, name); }
  // The binding of a texture property; a scale or offset may be set before the texture itself.
  std::optional<TextureBinding> GetTexture(std::string_view name) const { return Find(textures_, name); }

 private:
  template <class T>
  using Table = std::vector<std::pair<std::string, T>>;

  template <class T>
  static void Put(Table<T>& table, std::string_view name, const T& value) {
    for (auto& [key, stored] : table) {
      if (key == name) {
        stored = value;
        return;
      }
    }
    table.emplace_back(std::string(name), value);
  }
  template <class T>
  static std::optional<T> Find(const Table<T>& table, std::string_view name) {
    for (const auto& [key, stored] : table) {
      if (key == name) return stored;
    }
    return std::nullopt;
  }
  TextureBinding& Binding(std::string_view name);

  Table<glm::vec4> colors_;
  Table<glm::vec4> vectors_;
  Table<float> floats_;
  Table<TextureBinding> textures_;
};

}  // namespace engine
