// Speed of text: laying out a short label with warm glyphs, and rasterising the Turkish alphabet
// into the atlas the first time it is shown.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/text/font.h"
#include "engine/text/font_paths.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "engine/core/utf8.h"

namespace engine {
namespace {

const std::shared_ptr<Font>& RegularFont() {
  static const std::shared_ptr<Font> font = Font::Load(BundledFontPath(BundledFont::Regular));
  return font;
}

// 40 characters, Turkish letters included.
constexpr std::string_view kLabel = "Sürüş yeteneği: Çaylak · Ödül 3.000 ₺ ğİ";

void LayOutLabel(benchmark::State& state, TextOverflow overflow) {
  const auto& font = RegularFont();
  if (!font) {
    state.SkipWithError("bundled font missing");
    return;
  }
  GlyphAtlas atlas;
  TextLayoutSettings settings;
  settings.rect = {0, 0, 700, 80};
  settings.fontSize = 40;
  settings.horizontal = HorizontalAlignment::Center;
  settings.vertical = VerticalAlignment::Middle;
  settings.overflow = overflow;
  settings.wrap = false;
  TextLayout layout;
  LayOutText(kLabel, *font, atlas, settings, layout);  // glyphs are rasterised once, before timing
  for (auto _ : state) {
    LayOutText(kLabel, *font, atlas, settings, layout);
    benchmark::DoNotOptimize(layout.quads.data());
  }
  state.counters["chars"] = static_cast<double>(DecodeUtf8(kLabel).size());
  state.counters["quads"] = static_cast<double>(layout.quads.size());
}

void BM_LayOutLabel(benchmark::State& state) { LayOutLabel(state, TextOverflow::Overflow); }
BENCHMARK(BM_LayOutLabel);

void BM_LayOutLabelBestFit(benchmark::State& state) { LayOutLabel(state, TextOverflow::BestFit); }
BENCHMARK(BM_LayOutLabelBestFit);

void BM_RasterizeTurkishAlphabet48(benchmark::State& state) {
  const auto& font = RegularFont();
  if (!font) {
    state.SkipWithError("bundled font missing");
    return;
  }
  const std::u32string alphabet = U"ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZabcçdefgğhıijklmnoöprsştuüvyz";
  for (auto _ : state) {
    state.PauseTiming();
    auto atlas = std::make_unique<GlyphAtlas>();
    atlas->Get(*font, font->Glyph(U'.').index, 12);  // the page exists already, as in a running game
    state.ResumeTiming();
    for (char32_t cp : alphabet) benchmark::DoNotOptimize(atlas->Get(*font, font->Glyph(cp).index, 48));
    state.PauseTiming();
    atlas.reset();
    state.ResumeTiming();
  }
  state.counters["glyphs"] = static_cast<double>(alphabet.size());
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(alphabet.size()));
}
BENCHMARK(BM_RasterizeTurkishAlphabet48)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
