#include "engine/render/soft/soft_device.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/color_convert.h"
#include "engine/render/device_checks.h"
#include "engine/render/soft/soft_program.h"

namespace engine {
namespace {
constexpr std::string_view kName = "software";

std::vector<float> DepthBuffer(bool wanted, int width, int height) {
  return wanted ? std::vector<float>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 1.0f)
                : std::vector<float>{};
}
}  // namespace

SoftwareDevice::SoftwareDevice(int screenWidth, int screenHeight) { ResizeScreen(screenWidth, screenHeight); }

void SoftwareDevice::ResizeScreen(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  screen_.color = std::make_shared<SoftTexture>(SoftTexture{Image(width, height), {}});
  screen_.depth = DepthBuffer(true, width, height);
  if (!current_) viewport_ = {0, 0, width, height};
}

ShaderHandle SoftwareDevice::FindShader(std::string_view name) { return FindShaderOrLog(kName, name); }

MeshHandle SoftwareDevice::CreateMesh(const MeshData& data) {
  if (!CheckMeshData(kName, data)) return {};
  return meshes_.Add(data);
}

bool SoftwareDevice::UpdateMesh(MeshHandle mesh, const MeshData& data) {
  MeshData* stored = FindOrLog(kName, meshes_, mesh, "mesh", "UpdateMesh");
  if (!stored || !CheckMeshData(kName, data)) return false;
  *stored = data;
  return true;
}

void SoftwareDevice::DestroyMesh(MeshHandle mesh) { meshes_.Remove(mesh); }

TextureHandle SoftwareDevice::CreateTexture(const Image& image, const TextureSettings& settings) {
  if (!CheckTextureImage(kName, image)) return {};
  return textures_.Add({std::make_shared<SoftTexture>(SoftTexture{image, settings}), false});
}

SoftwareDevice::Texture* SoftwareDevice::FindMutableTexture(TextureHandle handle, std::string_view operation) {
  Texture* texture = FindOrLog(kName, textures_, handle, "texture", operation);
  if (texture && texture->ownedByTarget) {
    Log::Error("software device: {} refused: the texture belongs to a render target", operation);
    return nullptr;
  }
  return texture;
}

bool SoftwareDevice::UpdateTexture(TextureHandle handle, const Image& image) {
  Texture* texture = FindMutableTexture(handle, "UpdateTexture");
  if (!texture || !CheckTextureImage(kName, image)) return false;
  texture->data->image = image;
  return true;
}

bool SoftwareDevice::SetTextureSettings(TextureHandle handle, const TextureSettings& settings) {
  Texture* texture = FindOrLog(kName, textures_, handle, "texture", "SetTextureSettings");
  if (!texture) return false;
  texture->data->settings = settings;
  return true;
}

glm::ivec2 SoftwareDevice::TextureSize(TextureHandle handle) const {
  const Texture* texture = textures_.Get(handle);
  return texture ? glm::ivec2(texture->data->image.Width(), texture->data->image.Height()) : glm::ivec2(0);
}

void SoftwareDevice::DestroyTexture(TextureHandle handle) {
  if (FindMutableTexture(handle, "DestroyTexture")) textures_.Remove(handle);
}

RenderTargetHandle SoftwareDevice::CreateRenderTarget(const RenderTargetDesc& desc) {
  if (!CheckRenderTargetDesc(kName, desc)) return {};
  auto color = std::make_shared<SoftTexture>(SoftTexture{Image(desc.width, desc.height), desc.sampling});
  TextureHandle texture = textures_.Add({color, true});
  return targets_.Add({color, DepthBuffer(desc.depth, desc.width, desc.height), texture});
}

TextureHandle SoftwareDevice::RenderTargetTexture(RenderTargetHandle target) const {
  const Target* found = targets_.Get(target);
  return found ? found->texture : TextureHandle{};
}

void SoftwareDevice::DestroyRenderTarget(RenderTargetHandle target) {
  std::optional<Target> removed = targets_.Remove(target);
  if (!removed) return;
  textures_.Remove(removed->texture);
  if (current_ == target) SetRenderTarget({});
}

SoftwareDevice::Target* SoftwareDevice::FindTarget(RenderTargetHandle handle) {
  return handle ? targets_.Get(handle) : &screen_;
}

const SoftwareDevice::Target* SoftwareDevice::FindTarget(RenderTargetHandle handle) const {
  return handle ? targets_.Get(handle) : &screen_;
}

bool SoftwareDevice::SetRenderTarget(RenderTargetHandle target) {
  const Target* found = FindTarget(target);
  if (!found) {
    LogStaleHandle(kName, "render target", "SetRenderTarget");
    return false;
  }
  current_ = target;
  viewport_ = {0, 0, found->color->image.Width(), found->color->image.Height()};
  return true;
}

glm::ivec2 SoftwareDevice::TargetSize(RenderTargetHandle target) const {
  const Target* found = FindTarget(target);
  return found ? glm::ivec2(found->color->image.Width(), found->color->image.Height()) : glm::ivec2(0);
}

void SoftwareDevice::Clear(const ClearValues& values) {
  Target& target = *FindTarget(current_);
  Image& image = target.color->image;
  PixelRect area = Intersect(viewport_, {0, 0, image.Width(), image.Height()});
  for (int y = area.y; y < area.y + area.height; ++y) {
    auto row = image.Row(y).subspan(static_cast<std::size_t>(area.x), static_cast<std::size_t>(area.width));
    if (values.color) std::fill(row.begin(), row.end(), ToRgba8(*values.color));
    if (values.depth && !target.depth.empty()) {
      auto begin = target.depth.begin() + static_cast<std::ptrdiff_t>(y) * image.Width() + area.x;
      std::fill(begin, begin + area.width, *values.depth);
    }
  }
}

bool SoftwareDevice::Draw(const DrawCall& call) {
  const MeshData* mesh = FindOrLog(kName, meshes_, call.mesh, "mesh", "Draw");
  if (!mesh) return false;
  const ShaderInfo* shader = BuiltInShader(call.shader);
  if (!shader) {
    Log::Error("software device: Draw refused: the program is not one this back end can run");
    return false;
  }
  auto range = ResolveIndexRange(kName, call, static_cast<std::uint32_t>(mesh->indices.size()));
  if (!range) return false;

  Target& target = *FindTarget(current_);
  Image& image = target.color->image;
  RasterState state{viewport_, Intersect(viewport_, {0, 0, image.Width(), image.Height()}), call.cull,
                    call.blend, call.depthTest, call.depthWrite};
  if (call.scissor) state.bounds = Intersect(state.bounds, *call.scissor);
  RasterSurface surface{&image, target.depth.empty() ? nullptr : &target.depth};

  SoftProgram program(*shader, call.material, lighting_, [this](TextureHandle handle) -> const SoftTexture* {
    const Texture* texture = textures_.Get(handle);
    return texture ? texture->data.get() : nullptr;
  });
  program.SetTransforms(call.model, call.viewProjection);
  vertices_.clear();
  for (std::size_t i = 0; i < mesh->positions.size(); ++i) vertices_.push_back(program.Vertex(*mesh, i));
  for (std::uint32_t i = range->first; i < range->first + range->count; i += 3) {
    RasterizeTriangle(vertices_[mesh->indices[i]], vertices_[mesh->indices[i + 1]], vertices_[mesh->indices[i + 2]],
                      state, surface, program);
  }
  return true;
}

std::optional<Image> SoftwareDevice::ReadPixels(RenderTargetHandle target) {
  const Target* found = FindTarget(target);
  if (!found) {
    LogStaleHandle(kName, "render target", "ReadPixels");
    return std::nullopt;
  }
  return found->color->image;
}

}  // namespace engine
