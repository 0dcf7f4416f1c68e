#include "engine/render/scene/material.h"

namespace engine {
namespace {

glm::vec4 ToVec4(const Color& c) { return {c.r, c.g, c.b, c.a}; }
Color ToColor(const glm::vec4& v) { return {v.r, v.g, v.b, v.a}; }

}  // namespace

Material::Material(const Shader& shader) : shader_(shader) {}

Material::Material(std::string_view shaderName) : shader_(Shader::Find(shaderName)) {}

void Material::SetTransparent(bool transparent) {
  renderQueue = transparent ? render_queue::kTransparent : render_queue::kGeometry;
}

void Material::setShader(const Shader& shader) {
  shader_ = shader;
  device_.Clear();
  Changed();
}

bool Material::HasProperty(std::string_view property) const {
  return shader_ && shader_->FindProperty(property) != nullptr;
}

glm::vec4 Material::Default(std::string_view property) const {
  const ShaderProperty* p = shader_ ? shader_->FindProperty(property) : nullptr;
  return p && p->type != ShaderPropertyType::Texture ? p->fallback : glm::vec4(0.0f);
}

void Material::SetColor(std::string_view property, const Color& color) {
  values_.SetColor(property, ToVec4(color));
  Changed();
}

Color Material::GetColor(std::string_view property) const {
  return ToColor(values_.GetColor(property).value_or(Default(property)));
}

void Material::SetVector(std::string_view property, const Vector4& value) {
  values_.SetVector(property, value);
  Changed();
}

Vector4 Material::GetVector(std::string_view property) const {
  return values_.GetVector(property).value_or(Default(property));
}

void Material::SetFloat(std::string_view property, float value) {
  values_.SetFloat(property, value);
  Changed();
}

float Material::GetFloat(std::string_view property) const {
  return values_.GetFloat(property).value_or(Default(property).x);
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  for (auto& [name, stored] : textures_) {
    if (name == property) {
      stored = std::move(texture);
      return;
    }
  }
  textures_.emplace_back(std::string(property), std::move(texture));
  // The binding must exist in the values so that every device copy gets the texture slot.
  values_.SetTexture(property, {});
  Changed();
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
  for (const auto& [name, stored] : textures_) {
    if (name == property) return stored;
  }
  return nullptr;
}

void Material::SetTextureScale(std::string_view property, const Vector2& scale) {
  values_.SetTextureScale(property, scale);
  Changed();
}

Vector2 Material::GetTextureScale(std::string_view property) const {
  return values_.GetTexture(property).value_or(TextureBinding{}).scale;
}

void Material::SetTextureOffset(std::string_view property, const Vector2& offset) {
  values_.SetTextureOffset(property, offset);
  Changed();
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
  return values_.GetTexture(property).value_or(TextureBinding{}).offset;
}

void Material::Prepare(const AttachedDevice& device) {
  if (device_.serial != device.serial) {
    device_.Clear();
    device_.serial = device.serial;
  }
}

ShaderHandle Material::DeviceShader(const AttachedDevice& device) {
  Prepare(device);
  if (!device_.shaderLooked && device && shader_) {
    device_.shaderLooked = true;
    device_.shader = device.device->FindShader(shader_->programName());
  }
  return device_.shader;
}

const MaterialParams& Material::DeviceParams(const AttachedDevice& device) {
  Prepare(device);
  if (device_.valuesVersion != valuesVersion_) {
    device_.params = values_;
    device_.valuesVersion = valuesVersion_;
  }
  // Texture handles are asked for on every draw: a texture may have been uploaded again.
  for (const auto& [property, texture] : textures_) {
    device_.params.SetTexture(property, texture ? texture->DeviceTexture(device) : TextureHandle{});
  }
  return device_.params;
}

}  // namespace engine
