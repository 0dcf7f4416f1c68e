#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/text/font.h"

namespace engine {

namespace {

// Transparent white: filtering at a glyph's edge blends towards white, never towards black.
constexpr Rgba8 kEmpty{255, 255, 255, 0};

std::uint64_t GlyphKey(const Font& face, std::uint32_t glyphIndex, int pixelSize) {
  // 16 bits of font id, 16 of size, 32 of glyph index.
  return (static_cast<std::uint64_t>(face.Id() & 0xFFFF) << 48) |
         (static_cast<std::uint64_t>(pixelSize & 0xFFFF) << 32) | glyphIndex;
}

}  // namespace

GlyphAtlas::GlyphAtlas(int pageSize, int gap) : pageSize_(std::clamp(pageSize, 16, 8192)), gap_(std::max(gap, 0)) {}

const AtlasGlyph& GlyphAtlas::Get(const Font& face, std::uint32_t glyphIndex, int pixelSize) {
  const std::uint64_t key = GlyphKey(face, glyphIndex, pixelSize);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  return glyphs_.emplace(key, Place(face, glyphIndex, pixelSize)).first->second;
}

AtlasGlyph GlyphAtlas::Place(const Font& face, std::uint32_t glyphIndex, int pixelSize) {
  AtlasGlyph glyph;
  auto bitmap = face.Rasterize(glyphIndex, pixelSize);
  if (!bitmap) return glyph;
  glyph.left = bitmap->left;
  glyph.top = bitmap->top;
  glyph.width = bitmap->width;
  glyph.height = bitmap->height;
  if (bitmap->width == 0 || bitmap->height == 0) return glyph;

  std::optional<ShelfPacker::Position> at;
  if (!pages_.empty()) at = pages_.back().packer.Pack(bitmap->width, bitmap->height);
  if (!at) {
    PageData page{Image(pageSize_, pageSize_, kEmpty), ShelfPacker(pageSize_, pageSize_, gap_), 0};
    at = page.packer.Pack(bitmap->width, bitmap->height);
    if (!at) {
      Log::Error("Glyph {} of {} at {} px is larger than an atlas page of {} px", glyphIndex, face.Name(),
                 pixelSize, pageSize_);
      return glyph;
    }
    pages_.push_back(std::move(page));
  }

  PageData& page = pages_.back();
  for (int y = 0; y < bitmap->height; ++y) {
    const std::uint8_t* src = bitmap->coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap->width);
    auto row = page.image.Row(at->y + y).subspan(static_cast<std::size_t>(at->x), static_cast<std::size_t>(bitmap->width));
    for (int x = 0; x < bitmap->width; ++x) row[static_cast<std::size_t>(x)] = {255, 255, 255, src[x]};
  }
  glyph.page = static_cast<int>(pages_.size()) - 1;
  glyph.x = at->x;
  glyph.y = at->y;
  page.version = ++version_;
  return glyph;
}

void GlyphAtlas::Uv(const AtlasGlyph& glyph, Vector2& min, Vector2& max) const {
  const float scale = 1.0f / static_cast<float>(pageSize_);
  min = {static_cast<float>(glyph.x) * scale, 1.0f - static_cast<float>(glyph.y + glyph.height) * scale};
  max = {static_cast<float>(glyph.x + glyph.width) * scale, 1.0f - static_cast<float>(glyph.y) * scale};
}

void GlyphAtlas::Clear() {
  pages_.clear();
  glyphs_.clear();
  ++version_;
}

}  // namespace engine
