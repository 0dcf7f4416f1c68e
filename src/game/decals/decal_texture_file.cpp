/*
 * Converts decal pictures between the render target's premultiplied colours and the plain colours
 * of a PNG. ReadDecalTarget divides alpha out after reading the target back, and LoadDecalImage
 * multiplies it in after decoding, so the two undo each other apart from rounding.
 */
#include "game/decals/decal_texture_file.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/png.h"
#include "engine/render/scene/render_texture.h"
#include "engine/render/scene/texture_2d.h"

namespace game {

void UnpremultiplyAlpha(engine::Image& image) {
  for (engine::Rgba8& p : image.Pixels()) {
    if (p.a == 255) continue;
    // Alpha 0 cannot be divided by, so the pixel is cleared whole, colour included.
    if (p.a == 0) {
      p = {};
      continue;
    }
    auto channel = [a = static_cast<unsigned>(p.a)](std::uint8_t c) {
      // Adding a / 2 rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. The cap
      // matters when a colour exceeds its alpha: 200 at alpha 100 would give 510.
      return static_cast<std::uint8_t>(std::min(255u, (static_cast<unsigned>(c) * 255u + a / 2) / a));
    };
    p = {channel(p.r), channel(p.g), channel(p.b), p.a};
  }
}

void PremultiplyAlpha(engine::Image& image) {
  for (engine::Rgba8& p : image.Pixels()) {
    if (p.a == 255) continue;
    auto channel = [a = static_cast<unsigned>(p.a)](std::uint8_t c) {
      // Rounds to nearest; alpha 0 gives 127 / 255 = 0, so it needs no case of its own.
      return static_cast<std::uint8_t>((static_cast<unsigned>(c) * a + 127u) / 255u);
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

std::shared_ptr<engine::Texture2D> LoadDecalImage(const std::filesystem::path& filePath, int maxSide) {
  if (!engine::files::Exists(filePath)) return nullptr;
  std::optional<std::vector<std::uint8_t>> bytes = engine::files::ReadBytes(filePath);
  // The PNG signature, then the IHDR chunk: width and height as big-endian 32-bit numbers.
  auto side = [&](std::size_t at) {
    const auto& b = *bytes;
    return (static_cast<std::uint32_t>(b[at]) << 24) | (static_cast<std::uint32_t>(b[at + 1]) << 16) |
           (static_cast<std::uint32_t>(b[at + 2]) << 8) | static_cast<std::uint32_t>(b[at + 3]);
  };
  // Eight signature bytes, then four each of chunk length and type, put the width at 16 and the
  // height at 20. A file under 24 bytes skips this test and is left to the decoder.
  if (bytes && bytes->size() >= 24 && (side(16) > static_cast<std::uint32_t>(maxSide) ||
                                       side(20) > static_cast<std::uint32_t>(maxSide))) {
    engine::Log::Error("decal texture {} is {} x {} pixels, larger than {} a side; not used", filePath.string(), side(16),
                       side(20), maxSide);
    return nullptr;
  }
  std::optional<engine::Image> image = bytes ? engine::DecodePng(*bytes) : std::nullopt;
  if (!image) {
    engine::Log::Error("decal texture {} cannot be read", filePath.string());
    return nullptr;
  }
  PremultiplyAlpha(*image);
  engine::TextureSettings settings{engine::TextureWrap::Clamp, engine::TextureWrap::Clamp,
                                   engine::TextureFilter::Trilinear, 9};
  return std::make_shared<engine::Texture2D>(std::move(*image), settings);
}

}  // namespace game
