#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <array>
#include <atomic>
#include <bitset>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/core/utf8.h"

namespace engine {

namespace {

// One FreeType library for all faces; it lives while any face does.
class FreeTypeLibrary {
 public:
  static std::shared_ptr<FreeTypeLibrary> Shared() {
    static std::weak_ptr<FreeTypeLibrary> shared;
    if (auto live = shared.lock()) return live;
    auto created = std::shared_ptr<FreeTypeLibrary>(new FreeTypeLibrary());
    if (!created->library) return nullptr;
    shared = created;
    return created;
  }
  ~FreeTypeLibrary() {
    if (library) FT_Done_FreeType(library);
  }
  FT_Library library = nullptr;

 private:
  FreeTypeLibrary() {
    if (FT_Error error = FT_Init_FreeType(&library)) {
      Log::Error("FreeType could not start (error {})", error);
      library = nullptr;
    }
  }
};

std::uint32_t NextFontId() {
  static std::atomic<std::uint32_t> next{1};
  return next++;
}

std::uint64_t PairKey(std::uint32_t left, std::uint32_t right) {
  return (static_cast<std::uint64_t>(left) << 32) | right;
}

}  // namespace

struct Font::Impl {
  std::shared_ptr<FreeTypeLibrary> library;
  std::vector<std::uint8_t> bytes;  // FreeType reads the face from this memory
  FT_Face face = nullptr;
  std::string name;
  std::uint32_t id = NextFontId();
  float emScale = 1;  // 1 / units per em
  std::vector<std::shared_ptr<const Font>> fallbacks;

  std::array<GlyphMetrics, 128> ascii{};
  std::bitset<128> asciiKnown;
  std::unordered_map<char32_t, GlyphMetrics> others;
  std::unordered_map<std::uint64_t, float> kerning;
  int currentPixelSize = 0;

  ~Impl() {
    if (face) FT_Done_Face(face);
  }

  float AdvanceEm(std::uint32_t index) const {
    FT_Fixed advance = 0;
    if (FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance) != 0) return 0;
    return static_cast<float>(advance) * emScale;
  }
};

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::filesystem::path& path) {
  auto bytes = files::ReadBytes(path);
  if (!bytes) {
    Log::Error("Font file {} is missing or unreadable", path.string());
    return nullptr;
  }
  return FromMemory(std::move(*bytes), path.stem().string());
}

std::shared_ptr<Font> Font::FromMemory(std::vector<std::uint8_t> bytes, std::string name) {
  auto impl = std::make_unique<Impl>();
  impl->library = FreeTypeLibrary::Shared();
  if (!impl->library) return nullptr;
  impl->bytes = std::move(bytes);
  impl->name = std::move(name);
  FT_Error error = FT_New_Memory_Face(impl->library->library, impl->bytes.data(),
                                      static_cast<FT_Long>(impl->bytes.size()), 0, &impl->face);
  if (error != 0) {
    impl->face = nullptr;
    Log::Error("Font {} is not a font file FreeType can read (error {})", impl->name, error);
    return nullptr;
  }
  if (!FT_IS_SCALABLE(impl->face) || impl->face->units_per_EM == 0) {
    Log::Error("Font {} has no scalable outlines", impl->name);
    return nullptr;
  }
  if (FT_Select_Charmap(impl->face, FT_ENCODING_UNICODE) != 0) {
    Log::Error("Font {} has no Unicode character map", impl->name);
    return nullptr;
  }
  impl->emScale = 1.0f / static_cast<float>(impl->face->units_per_EM);
  return std::shared_ptr<Font>(new Font(std::move(impl)));
}

const std::string& Font::Name() const { return impl_->name; }
std::uint32_t Font::Id() const { return impl_->id; }
float Font::Ascender() const { return static_cast<float>(impl_->face->ascender) * impl_->emScale; }
float Font::Descender() const { return static_cast<float>(impl_->face->descender) * impl_->emScale; }
float Font::LineHeight() const { return static_cast<float>(impl_->face->height) * impl_->emScale; }
bool Font::HasKerning() const { return FT_HAS_KERNING(impl_->face); }

bool Font::HasCodePoint(char32_t codePoint) const { return FT_Get_Char_Index(impl_->face, codePoint) != 0; }

void Font::AddFallback(std::shared_ptr<const Font> fallback) {
  if (!fallback || fallback.get() == this) return;
  impl_->fallbacks.push_back(std::move(fallback));
  // Cached answers may now come from the new fallback.
  impl_->asciiKnown.reset();
  impl_->others.clear();
}

const GlyphMetrics& Font::Glyph(char32_t codePoint) const {
  Impl& d = *impl_;
  GlyphMetrics* slot = nullptr;
  if (codePoint < 128) {
    slot = &d.ascii[codePoint];
    if (d.asciiKnown.test(codePoint)) return *slot;
    d.asciiKnown.set(codePoint);
  } else {
    auto [it, inserted] = d.others.try_emplace(codePoint);
    if (!inserted) return it->second;
    slot = &it->second;
  }

  auto resolve = [](const Font& font, char32_t cp) -> GlyphMetrics {
    FT_UInt index = FT_Get_Char_Index(font.impl_->face, cp);
    if (index == 0) return {};
    return {&font, index, font.impl_->AdvanceEm(index)};
  };
  // Private-use code points mean what the font that defines them says, and a fallback is there
  // for exactly such symbols (icons), so it is asked first; a text face's own private-use glyphs
  // (DejaVu has a few) would show the wrong picture.
  const bool privateUse = codePoint >= 0xE000 && codePoint <= 0xF8FF;
  GlyphMetrics found = privateUse ? GlyphMetrics{} : resolve(*this, codePoint);
  for (std::size_t i = 0; !found.face && i < d.fallbacks.size(); ++i) found = resolve(*d.fallbacks[i], codePoint);
  if (!found.face && privateUse) found = resolve(*this, codePoint);
  if (!found.face) found = resolve(*this, kReplacementCharacter);
  if (!found.face) found = {this, 0, d.AdvanceEm(0)};
  *slot = found;
  return *slot;
}

float Font::Kerning(const GlyphMetrics& left, const GlyphMetrics& right) const {
  const Font* face = left.face;
  if (!face || face != right.face || !face->HasKerning()) return 0;
  auto& cache = face->impl_->kerning;
  auto [it, inserted] = cache.try_emplace(PairKey(left.index, right.index), 0.0f);
  if (inserted) {
    FT_Vector delta{};
    if (FT_Get_Kerning(face->impl_->face, left.index, right.index, FT_KERNING_UNSCALED, &delta) == 0) {
      it->second = static_cast<float>(delta.x) * face->impl_->emScale;
    }
  }
  return it->second;
}

std::optional<GlyphBitmap> Font::Rasterize(std::uint32_t glyphIndex, int pixelSize) const {
  Impl& d = *impl_;
  if (pixelSize < 1 || pixelSize > kMaxPixelSize) {
    Log::Error("Font {}: pixel size {} is outside 1..{}", d.name, pixelSize, kMaxPixelSize);
    return std::nullopt;
  }
  if (d.currentPixelSize != pixelSize) {
    if (FT_Set_Pixel_Sizes(d.face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
      Log::Error("Font {}: cannot set pixel size {}", d.name, pixelSize);
      return std::nullopt;
    }
    d.currentPixelSize = pixelSize;
  }
  // Light hinting snaps outlines vertically only, so shapes stay crisp while the horizontal
  // metrics stay the linear ones the layout uses.
  if (FT_Error error = FT_Load_Glyph(d.face, glyphIndex, FT_LOAD_TARGET_LIGHT | FT_LOAD_RENDER)) {
    Log::Error("Font {}: glyph {} cannot be rendered (error {})", d.name, glyphIndex, error);
    return std::nullopt;
  }
  const FT_GlyphSlot slot = d.face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  GlyphBitmap out;
  out.width = static_cast<int>(bitmap.width);
  out.height = static_cast<int>(bitmap.rows);
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  out.coverage.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
  const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
  if (!mono && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && out.width > 0) {
    Log::Error("Font {}: glyph {} came in an unexpected pixel format", d.name, glyphIndex);
    return std::nullopt;
  }
  for (int y = 0; y < out.height; ++y) {
    const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    std::uint8_t* dst = out.coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width);
    for (int x = 0; x < out.width; ++x) {
      dst[x] = mono ? ((row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0) : row[x];
    }
  }
  return out;
}

}  // namespace engine
