#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/image.h"
#include "engine/text/shelf_packer.h"

namespace engine {

class Font;

// Where a rasterised glyph sits in the atlas and how it hangs from the pen position.
struct AtlasGlyph {
  int page = -1;  // -1: nothing to draw (a blank glyph, or one that could not be rendered)
  int x = 0, y = 0, width = 0, height = 0;  // pixels in the page, y from its top row
  int left = 0;  // from the pen position to the first column, pixels
  int top = 0;   // from the baseline up to the first row, pixels

  bool Drawable() const { return page >= 0; }
};

// Texture pages holding glyph bitmaps, filled on demand per (face, pixel size, glyph). Pages are
// RGBA8 pictures of white pixels whose alpha is the glyph coverage, so a quad's tint colours the
// text. A full page is never rearranged: a new page is opened instead, so the place of a glyph
// (and every UV handed out) stays valid until Clear. Each page carries a version that changes
// whenever pixels were added, which tells the renderer when to upload it again.
class GlyphAtlas {
 public:
  explicit GlyphAtlas(int pageSize = 1024, int gap = 2);

  // The glyph of `face` at a pixel size, rasterised and packed on first use.
  const AtlasGlyph& Get(const Font& face, std::uint32_t glyphIndex, int pixelSize);

  int PageSize() const { return pageSize_; }
  int PageCount() const { return static_cast<int>(pages_.size()); }
  const Image& Page(int index) const { return pages_[static_cast<std::size_t>(index)].image; }
  // Grows by one or more every time the page's pixels change; never repeats across Clear.
  std::uint64_t PageVersion(int index) const { return pages_[static_cast<std::size_t>(index)].version; }
  // Grows whenever any page changes, is added or is dropped.
  std::uint64_t Version() const { return version_; }
  std::size_t GlyphCount() const { return glyphs_.size(); }

  // The glyph's corners as texture coordinates of its page, with (0, 0) the page's bottom-left
  // corner (its last row) as the renderer samples: `min` goes with the quad's bottom-left corner.
  void Uv(const AtlasGlyph& glyph, Vector2& min, Vector2& max) const;

  // Drops every page and glyph (for example when memory runs low); they are made again on use.
  void Clear();

 private:
  struct PageData {
    Image image;
    ShelfPacker packer;
    std::uint64_t version = 0;
  };

  AtlasGlyph Place(const Font& face, std::uint32_t glyphIndex, int pixelSize);

  int pageSize_;
  int gap_;
  std::vector<PageData> pages_;
  std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
  std::uint64_t version_ = 0;
};

}  // namespace engine
