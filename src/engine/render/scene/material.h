#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material_params.h"
#include "engine/render/scene/device_registry.h"
#include "engine/render/scene/shader.h"
#include "engine/render/scene/texture.h"

namespace engine {

// Draw order groups. Materials draw in ascending queue; up to kLastOpaque they are opaque
// (drawn front to back, writing depth), above it transparent (drawn back to front after the
// opaque ones, alpha-blended, not writing depth).
namespace render_queue {
inline constexpr int kBackground = 1000;
inline constexpr int kGeometry = 2000;
inline constexpr int kAlphaTest = 2450;
inline constexpr int kLastOpaque = 2500;
inline constexpr int kTransparent = 3000;
inline constexpr int kOverlay = 4000;
}  // namespace render_queue

// A shader with its named values: colours, vectors, floats and textures with a scale and offset
// each. Renderers share a material through std::shared_ptr, so a change shows on every renderer
// that uses it; copying a material (Material copy(other)) gives an independent one.
//
// Properties the shader reads but the material does not set take the shader's defaults (a white
// "_Color", a white "_MainTex", no clipping); the getters report those defaults too.
class Material {
 public:
  explicit Material(const Shader& shader);
  // A material of the named shader. An unknown name leaves the material without a shader (with
  // a warning); it draws nothing until one is set.
  explicit Material(std::string_view shaderName);
  Material(const Material& other) = default;
  Material& operator=(const Material& other) = default;

  std::string name;
  int renderQueue = render_queue::kGeometry;
  // Which faces are dropped, as the camera sees them (mirrored objects are turned around).
  CullMode cull = CullMode::Back;

  bool isTransparent() const { return renderQueue > render_queue::kLastOpaque; }
  // Moves the material to the transparent queue, or back to the geometry queue.
  void SetTransparent(bool transparent);

  const Shader* shader() const { return shader_ ? &*shader_ : nullptr; }
  void setShader(const Shader& shader);
  // The shader's property of that name exists.
  bool HasProperty(std::string_view property) const;

  // Shortcuts for "_Color" and "_MainTex".
  Color color() const { return GetColor(material_property::kColor); }
  void setColor(const Color& color) { SetColor(material_property::kColor, color); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture(material_property::kMainTexture); }
  void setMainTexture(std::shared_ptr<Texture> texture) {
    SetTexture(material_property::kMainTexture, std::move(texture));
  }
  Vector2 mainTextureScale() const { return GetTextureScale(material_property::kMainTexture); }
  void setMainTextureScale(const Vector2& scale) { SetTextureScale(material_property::kMainTexture, scale); }
  Vector2 mainTextureOffset() const { return GetTextureOffset(material_property::kMainTexture); }
  void setMainTextureOffset(const Vector2& offset) { SetTextureOffset(material_property::kMainTexture, offset); }

  void SetColor(std::string_view property, const Color& color);
  Color GetColor(std::string_view property) const;
  void SetVector(std::string_view property, const Vector4& value);
  Vector4 GetVector(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property) const;
  // A null texture returns the property to the shader's default.
  void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture(std::string_view property) const;
  // The texture is sampled at uv x scale + offset; a scale of -1 on an axis mirrors it.
  void SetTextureScale(std::string_view property, const Vector2& scale);
  Vector2 GetTextureScale(std::string_view property) const;
  void SetTextureOffset(std::string_view property, const Vector2& offset);
  Vector2 GetTextureOffset(std::string_view property) const;

  // For the renderer: the program and the values of one draw on `device`, textures uploaded.
  // The program is empty when the device has none for this shader (logged once per device).
  ShaderHandle DeviceShader(const AttachedDevice& device);
  const MaterialParams& DeviceParams(const AttachedDevice& device);

 private:
  // What a material holds for one device. Copies start empty.
  struct DeviceState {
    DeviceState() = default;
    DeviceState(const DeviceState&) {}
    DeviceState& operator=(const DeviceState&) {
      Clear();
      return *this;
    }
    void Clear() {
      serial = 0;
      shaderLooked = false;
      shader = {};
      valuesVersion = 0;
      params = MaterialParams();
    }

    std::uint64_t serial = 0;
    bool shaderLooked = false;
    ShaderHandle shader;
    std::uint64_t valuesVersion = 0;
    MaterialParams params;
  };

  glm::vec4 Default(std::string_view property) const;
  void Changed() { ++valuesVersion_; }
  void Prepare(const AttachedDevice& device);

  std::optional<Shader> shader_;
  MaterialParams values_;  // texture handles stay empty here; `textures_` holds the textures
  std::vector<std::pair<std::string, std::shared_ptr<Texture>>> textures_;
  std::uint64_t valuesVersion_ = 1;
  DeviceState device_;
};

}  // namespace engine
