#include "game/decals/decal_texture_file.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/png.h"
#include "engine/render/scene/render_texture.h"
#include "engine/render/scene/texture_2d.h"

namespace game {

void UnpremultiplyAlpha(engine::Image& image) {
  for (engine::Rgba8& p : image.Pixels()) {
    if (p.a == 255) continue;
    if (p.a == 0) {
      p = {};
      continue;
    }
    auto channel = [a = static_cast<unsigned>(p.a)](std::uint8_t c) {
      return static_cast<std::uint8_t>(std::min(255u, (static_cast<unsigned>(c) * 255u + a / 2) / a));
    };
    p = {channel(p.r), channel(p.g), channel(p.b), p.a};
  }
}

engine::Image ReadDecalTarget(engine::RenderTexture& target) {
  std::optional<engine::Image> pixels = target.ReadPixels();
  if (!pixels) return {};
  UnpremultiplyAlpha(*pixels);
  return std::move(*pixels);
}

std::shared_ptr<engine::Texture2D> LoadDecalImage(const std::filesystem::path& filePath) {
  if (!engine::files::Exists(filePath)) return nullptr;
  std::optional<engine::Image> image = engine::LoadPng(filePath);
  if (!image) {
    engine::Log::Error("decal texture {} cannot be read", filePath.string());
    return nullptr;
  }
  engine::TextureSettings settings{engine::TextureWrap::Clamp, engine::TextureWrap::Clamp,
                                   engine::TextureFilter::Trilinear, 9};
  return std::make_shared<engine::Texture2D>(std::move(*image), settings);
}

}  // namespace game
