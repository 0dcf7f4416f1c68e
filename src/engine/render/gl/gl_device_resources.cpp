// Meshes and textures of the GL device: uploads, sampling settings and fallback textures.
#include "engine/render/gl/gl_device.h"

#include <glm/vec2.hpp>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/color_convert.h"
#include "engine/render/device_checks.h"

namespace engine {
namespace {

constexpr std::string_view kName = "gl";

// From GL_EXT_texture_filter_anisotropic, which GLES3/gl3.h does not declare.
constexpr GLenum kTextureMaxAnisotropy = 0x84FE;

// Interleaved vertex: position 3, normal 3, uv 2, colour 4.
constexpr int kVertexFloats = 12;

GLint GlWrap(TextureWrap wrap) {
  switch (wrap) {
    case TextureWrap::Repeat: return GL_REPEAT;
    case TextureWrap::Clamp: return GL_CLAMP_TO_EDGE;
    case TextureWrap::Mirror: return GL_MIRRORED_REPEAT;
  }
  return GL_REPEAT;
}

std::uint32_t Pack(Rgba8 c) {
  return static_cast<std::uint32_t>(c.r) | static_cast<std::uint32_t>(c.g) << 8 |
         static_cast<std::uint32_t>(c.b) << 16 | static_cast<std::uint32_t>(c.a) << 24;
}

// GL wants the bottom row first, so that texture coordinate v = 0 is the picture's bottom edge.
void UploadPixels(GLuint id, const Image& image) {
  Image flipped = image;
  flipped.FlipVertically();
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               flipped.Pixels().data());
}

}  // namespace

void GlDevice::Upload(Mesh& mesh, const MeshData& data) {
  std::vector<float> vertices;
  vertices.reserve(data.positions.size() * kVertexFloats);
  for (std::size_t i = 0; i < data.positions.size(); ++i) {
    glm::vec3 n = data.Normal(i);
    glm::vec2 uv = data.Uv(i);
    glm::vec4 c = data.Color(i);
    const glm::vec3& p = data.positions[i];
    vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
  }
  glBindVertexArray(mesh.vao);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  constexpr std::array<int, 4> kSizes{3, 3, 2, 4};
  std::size_t offset = 0;
  for (GLuint attribute = 0; attribute < kSizes.size(); ++attribute) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, kSizes[attribute], GL_FLOAT, GL_FALSE, kVertexFloats * sizeof(float),
                          reinterpret_cast<const void*>(offset * sizeof(float)));
    offset += static_cast<std::size_t>(kSizes[attribute]);
  }
  glBindVertexArray(0);
  mesh.indexCount = static_cast<std::uint32_t>(data.indices.size());
}

MeshHandle GlDevice::CreateMesh(const MeshData& data) {
  if (!CheckMeshData(kName, data)) return {};
  Mesh mesh;
  glGenVertexArrays(1, &mesh.vao);
  glGenBuffers(1, &mesh.vertices);
  glGenBuffers(1, &mesh.indices);
  Upload(mesh, data);
  return meshes_.Add(mesh);
}

bool GlDevice::UpdateMesh(MeshHandle handle, const MeshData& data) {
  Mesh* mesh = FindOrLog(kName, meshes_, handle, "mesh", "UpdateMesh");
  if (!mesh || !CheckMeshData(kName, data)) return false;
  Upload(*mesh, data);
  return true;
}

void GlDevice::DestroyMesh(MeshHandle handle) {
  std::optional<Mesh> mesh = meshes_.Remove(handle);
  if (!mesh) return;
  glDeleteVertexArrays(1, &mesh->vao);
  glDeleteBuffers(1, &mesh->vertices);
  glDeleteBuffers(1, &mesh->indices);
}

// ---- textures

void GlDevice::ApplySettings(const Texture& texture) {
  const TextureSettings& s = texture.settings;
  // A render target's texture changes with every frame drawn into it, so it keeps no mipmaps.
  const bool mipmaps = s.filter == TextureFilter::Trilinear && !texture.ownedByTarget;
  glBindTexture(GL_TEXTURE_2D, texture.id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GlWrap(s.wrapU));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GlWrap(s.wrapV));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, s.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  s.filter == TextureFilter::Point ? GL_NEAREST : mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  if (maxAnisotropy_ > 1.0f) {
    glTexParameterf(GL_TEXTURE_2D, kTextureMaxAnisotropy,
                    std::clamp(static_cast<float>(s.anisotropy), 1.0f, maxAnisotropy_));
  }
}

void GlDevice::Upload(Texture& texture, const Image& image) {
  UploadPixels(texture.id, image);
  texture.width = image.Width();
  texture.height = image.Height();
  ApplySettings(texture);
}

TextureHandle GlDevice::CreateTexture(const Image& image, const TextureSettings& settings) {
  if (!CheckTextureImage(kName, image)) return {};
  Texture texture;
  glGenTextures(1, &texture.id);
  texture.settings = settings;
  Upload(texture, image);
  return textures_.Add(texture);
}

bool GlDevice::UpdateTexture(TextureHandle handle, const Image& image) {
  Texture* texture = FindOrLog(kName, textures_, handle, "texture", "UpdateTexture");
  if (texture && texture->ownedByTarget) {
    Log::Error("gl device: UpdateTexture refused: the texture belongs to a render target");
    return false;
  }
  if (!texture || !CheckTextureImage(kName, image)) return false;
  Upload(*texture, image);
  return true;
}

bool GlDevice::SetTextureSettings(TextureHandle handle, const TextureSettings& settings) {
  Texture* texture = FindOrLog(kName, textures_, handle, "texture", "SetTextureSettings");
  if (!texture) return false;
  texture->settings = settings;
  ApplySettings(*texture);
  return true;
}

glm::ivec2 GlDevice::TextureSize(TextureHandle handle) const {
  const Texture* texture = textures_.Get(handle);
  return texture ? glm::ivec2(texture->width, texture->height) : glm::ivec2(0);
}

void GlDevice::DestroyTexture(TextureHandle handle) {
  const Texture* texture = textures_.Get(handle);
  if (!texture) return;
  if (texture->ownedByTarget) {
    Log::Error("gl device: DestroyTexture refused: the texture belongs to a render target");
    return;
  }
  glDeleteTextures(1, &texture->id);
  textures_.Remove(handle);
}

GLuint GlDevice::FallbackTexture(const glm::vec4& color) {
  Rgba8 texel = ToRgba8(color);
  auto [it, added] = fallbackTextures_.try_emplace(Pack(texel), 0);
  if (added) {
    glGenTextures(1, &it->second);
    UploadPixels(it->second, Image(1, 1, texel));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  return it->second;
}

GLuint GlDevice::TextureFor(const GlProgram::PropertySlot& slot, const TextureBinding& binding) {
  if (binding.texture) {
    if (const Texture* texture = textures_.Get(binding.texture)) return texture->id;
    Log::Error("gl device: {} names a destroyed texture", slot.property->name);
  }
  return FallbackTexture(slot.property->fallback);
}

}  // namespace engine
