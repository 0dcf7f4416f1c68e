#include "content/menu/mode_badges.h"

#include <algorithm>

#include "content/theme/palette.h"
#include "content/theme/shape_painter.h"
#include "content/ui_kit/icons_extra.h"
#include "engine/core/log.h"
#include "engine/text/font.h"
#include "engine/text/font_paths.h"
#include "engine/text/text_painter.h"

namespace content::menu {

namespace {

using engine::Color;

constexpr int kBadgeSize = 128;

struct Symbol {
  const engine::Font* font;
  char32_t codePoint;
  int pixelSize;
};

// Blends the glyph's coverage in white over the picture, the glyph's ink box centred on it.
void PaintSymbol(engine::Image& image, const Symbol& symbol) {
  if (!symbol.font) return;
  const engine::GlyphMetrics& glyph = symbol.font->Glyph(symbol.codePoint);
  const std::optional<engine::GlyphBitmap> bitmap =
      glyph.face ? glyph.face->Rasterize(glyph.index, symbol.pixelSize) : std::nullopt;
  if (!bitmap) return;
  const int left = (image.Width() - bitmap->width) / 2;
  const int top = (image.Height() - bitmap->height) / 2;
  for (int y = 0; y < bitmap->height; ++y) {
    for (int x = 0; x < bitmap->width; ++x) {
      const std::uint8_t coverage = bitmap->coverage[static_cast<std::size_t>(y * bitmap->width + x)];
      if (coverage == 0 || !image.Contains(left + x, top + y)) continue;
      image.Set(left + x, top + y,
                engine::BlendOver(image.At(left + x, top + y), Color::White(), static_cast<float>(coverage) / 255.0f));
    }
  }
}

std::shared_ptr<engine::ui::Sprite> PaintBadge(Color disc, const Symbol& symbol, const char* name) {
  auto image = std::make_shared<engine::Image>(kBadgeSize, kBadgeSize);
  const float half = kBadgeSize * 0.5f;
  theme::PaintPixels(*image, [&](engine::Vector2 p) {
    return disc.WithAlpha(disc.a * theme::Coverage(theme::CircleDistance(p, {half, half}, half - 0.5f)));
  });
  PaintSymbol(*image, symbol);
  return engine::ui::Sprite::Create(std::move(image), name);
}

ModeBadges Paint() {
  const std::shared_ptr<engine::Font> letters = engine::Font::Load(engine::BundledFontPath(engine::BundledFont::Bold));
  const std::shared_ptr<engine::Font> icons = engine::Font::Load(engine::BundledFontPath(engine::BundledFont::Icons));
  if (!letters || !icons) engine::Log::Warning("mode badges: a bundled font is missing; the badges show no symbol");
  // Sizes chosen so that each symbol fills about the same part of the disc as on the counters.
  return {
      PaintBadge(theme::palette::kFacebook, {letters.get(), U'P', 84}, "mode-badge-parking"),
      PaintBadge(theme::palette::kAccent, {icons.get(), ui_kit::icons_extra::kRandom, 62}, "mode-badge-slalom"),
      PaintBadge(theme::palette::kInstagram, {icons.get(), ui_kit::icons_extra::kFire, 66}, "mode-badge-drift"),
  };
}

}  // namespace

const ModeBadges& ModeBadges::Get() {
  static const ModeBadges badges = Paint();
  return badges;
}

}  // namespace content::menu
