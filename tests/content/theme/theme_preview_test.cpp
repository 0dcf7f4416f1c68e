// Pictures of the theme for looking at: a menu screen put together from the theme's sprites and
// texts, and a sheet of every sprite. Written only when MARVEK_PREVIEW_DIR names a folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/theme/flag_painter.h"
#include "content/theme/icons.h"
#include "content/theme/palette.h"
#include "content/theme/theme_sprites.h"
#include "content/theme/typography.h"
#include "engine/platform/png.h"
#include "preview_canvas.h"

namespace content::theme {
namespace {

using engine::Color;
using engine::HorizontalAlignment;
using engine::VerticalAlignment;
using icons::IconText;
using testing::Box;
using testing::PreviewCanvas;

const engine::ui::Sprite& S(ThemeSprite which) { return *ThemeSprites::Get().Sprite(which); }

// A sliced shape drawn so that its visible part fills `box`, its shadow spilling around it.
void DrawShape(PreviewCanvas& canvas, ThemeSprite which, Box box, const Color& tint = Color::White()) {
  const engine::Vector4 pad = ThemeSprites::Get().Padding(which);
  canvas.DrawSliced(S(which), {box.x - pad.x, box.y - pad.w, box.width + pad.x + pad.z, box.height + pad.y + pad.w}, tint);
}

void Button(PreviewCanvas& canvas, engine::FontCatalog& fonts, Box box, const Color& tint, std::string_view label,
            float size = typography::kButtonSize) {
  DrawShape(canvas, ThemeSprite::Button, box, tint);
  canvas.DrawText(fonts, label, {box.x + 24, box.y, box.width - 48, box.height - 7}, size, palette::kText);
}

void RoundIconButton(PreviewCanvas& canvas, engine::FontCatalog& fonts, Box box, const Color& tint, char32_t icon,
                     std::string_view caption) {
  DrawShape(canvas, ThemeSprite::ButtonSquare, box, tint);
  canvas.DrawText(fonts, IconText(icon), {box.x, box.y, box.width, box.height - 7}, typography::kIconSize, palette::kText);
  canvas.DrawText(fonts, caption, {box.x - 30, box.y + box.height + 8, box.width + 60, 40}, typography::kCaptionSize,
                  palette::kText);
}

engine::Image MenuScreen(engine::FontCatalog& fonts) {
  PreviewCanvas c(1920, 1080);
  c.Draw(S(ThemeSprite::Backdrop), {0, 0, 1920, 1080});
  c.Draw(S(ThemeSprite::Glow), {260, 160, 1000, 760}, palette::kHighlight.WithAlpha(0.35f));
  c.Draw(S(ThemeSprite::Vignette), {0, 0, 1920, 1080});

  // Top bar: rank on the left, money on the right.
  DrawShape(c, ThemeSprite::ProgressTrack, {40, 36, 420, 76});
  c.DrawText(fonts, IconText(icons::kTrophy) + "  Çaylak Sürücü", {64, 36, 380, 76}, 40, palette::kMoney,
             HorizontalAlignment::Left);
  DrawShape(c, ThemeSprite::ProgressTrack, {1500, 36, 380, 76});
  c.Draw(S(ThemeSprite::Circle), {1512, 46, 56, 56}, palette::kMoney);
  c.DrawText(fonts, IconText(icons::kMoney), {1512, 46, 56, 56}, 30, palette::kMoneyDark);
  c.DrawText(fonts, "12.500", {1580, 36, 280, 76}, typography::kMoneySize, palette::kText, HorizontalAlignment::Right);

  c.DrawText(fonts, "SÜRÜŞ OKULU", {0, 150, 1500, 120}, typography::kTitleSize, palette::kText);
  c.DrawText(fonts, "Park et, slalom yap, drift at", {0, 262, 1500, 60}, typography::kBodySize, palette::kTextMuted,
             HorizontalAlignment::Center, VerticalAlignment::Middle, false);

  Button(c, fonts, {470, 620, 560, 120}, palette::kAccent, IconText(icons::kPlay) + "  OYNA", 60);
  RoundIconButton(c, fonts, {430, 820, 112, 112}, palette::kNeutralButton, icons::kCar, "Garaj");
  RoundIconButton(c, fonts, {590, 820, 112, 112}, palette::kNeutralButton, icons::kTrophy, "Yetenek");
  RoundIconButton(c, fonts, {750, 820, 112, 112}, palette::kNeutralButton, icons::kGift, "Hediye");
  RoundIconButton(c, fonts, {910, 820, 112, 112}, palette::kNeutralButton, icons::kCog, "Ayarlar");

  // The settings panel, open on the right.
  DrawShape(c, ThemeSprite::Panel, {1260, 160, 600, 800});
  c.DrawText(fonts, "AYARLAR", {1260, 180, 600, 80}, typography::kHeadingSize, palette::kText);
  const float rowX = 1300, rowW = 520;
  const char32_t rowIcons[] = {icons::kMusic, icons::kVolumeUp};
  const char* rowNames[] = {"Müzik", "Ses efektleri"};
  for (int i = 0; i < 2; ++i) {
    const float y = 290 + static_cast<float>(i) * 100;
    DrawShape(c, ThemeSprite::Card, {rowX, y, rowW, 80}, palette::kCard);
    c.DrawText(fonts, IconText(rowIcons[i]) + "  " + rowNames[i], {rowX + 24, y, 380, 80}, 38, palette::kText,
               HorizontalAlignment::Left, VerticalAlignment::Middle, false);
    DrawShape(c, ThemeSprite::ButtonSquare, {rowX + rowW - 84, y + 10, 64, 60}, palette::kConfirm);
    c.Draw(S(ThemeSprite::CheckMark), {rowX + rowW - 76, y + 14, 48, 48});
  }
  const Color grey = Color::FromBytes(200, 200, 200), green = Color::FromBytes(167, 195, 0);
  const char32_t controlIcons[] = {icons::kSteeringWheel, icons::kArrows, icons::kMobile};
  for (int i = 0; i < 3; ++i) {
    Box b{rowX + static_cast<float>(i) * 180, 500, 160, 100};
    DrawShape(c, ThemeSprite::ButtonSquare, b, i == 1 ? green : grey);
    c.DrawText(fonts, IconText(controlIcons[i]), {b.x, b.y, b.width, b.height - 7}, 52, palette::kTextOnLight);
  }
  const char* quality[] = {"Yüksek", "Orta", "Düşük"};
  for (int i = 0; i < 3; ++i) {
    Box b{rowX + static_cast<float>(i) * 180, 630, 160, 80};
    DrawShape(c, ThemeSprite::Button, b, i == 0 ? green : grey);
    c.DrawText(fonts, quality[i], {b.x + 10, b.y, b.width - 20, b.height - 7}, 34, palette::kTextOnLight);
  }
  DrawShape(c, ThemeSprite::Card, {rowX, 740, rowW, 90}, palette::kCard);
  c.DrawText(fonts, IconText(icons::kGlobe) + "  Dil / Language", {rowX + 24, 740, 360, 90}, 36, palette::kText,
             HorizontalAlignment::Left, VerticalAlignment::Middle, false);
  c.Draw(S(ThemeSprite::FlagTurkish), {rowX + rowW - 120, 755, 90, 60});
  Button(c, fonts, {1400, 860, 320, 84}, palette::kCancel, IconText(icons::kArrowLeft) + "  Geri", 38);

  // Loading bar and a locked part card.
  DrawShape(c, ThemeSprite::ProgressTrack, {160, 990, 1000, 36});
  c.DrawFilled(S(ThemeSprite::ProgressFill), {166, 996, 988, 24}, 0.65f, palette::kProgress);
  DrawShape(c, ThemeSprite::Card, {80, 360, 220, 220}, palette::kCardSelected);
  c.DrawText(fonts, IconText(icons::kWrench), {80, 360, 220, 170}, 96, palette::kText.WithAlpha(0.6f));
  c.Draw(S(ThemeSprite::Circle), {222, 372, 64, 64}, palette::kScrim);
  c.Draw(S(ThemeSprite::Lock), {230, 378, 48, 48}, palette::kText);
  c.DrawText(fonts, "2.500", {80, 520, 220, 50}, 36, palette::kMoney);
  return c.Picture();
}

engine::Image SpriteSheet(engine::FontCatalog& fonts) {
  PreviewCanvas c(1280, 820, {96, 104, 120, 255});
  float x = 20, y = 20, rowHeight = 0;
  for (int i = 0; i < kThemeSpriteCount; ++i) {
    const auto& sprite = *ThemeSprites::Get().Sprite(static_cast<ThemeSprite>(i));
    float w = sprite.rect.width, h = sprite.rect.height;
    if (w > 400) {
      h *= 400 / w;
      w = 400;
    }
    if (h > 200) {
      w *= 200 / h;
      h = 200;
    }
    if (x + w > 1260) {
      x = 20;
      y += rowHeight + 50;
      rowHeight = 0;
    }
    c.Draw(sprite, {x, y, w, h});
    c.DrawText(fonts, sprite.name, {x - 10, y + h + 4, w + 20, 30}, 20, Color::White(), HorizontalAlignment::Center,
               VerticalAlignment::Middle, false);
    x += w + 30;
    rowHeight = std::max(rowHeight, h);
  }
  // Slicing at work: the panel and button stretched to other sizes.
  DrawShape(c, ThemeSprite::Panel, {40, 600, 520, 180});
  Button(c, fonts, {620, 620, 300, 90}, palette::kConfirm, IconText(icons::kCheck) + " TAMAM", 40);
  Button(c, fonts, {960, 620, 280, 90}, palette::kCancel, "İPTAL", 40);
  c.DrawText(fonts, "ÇĞİÖŞÜ çğıöşü ıi İI \xFF ok", {40, 600, 520, 180}, 44, palette::kText);
  return c.Picture();
}

engine::Image Crop(const engine::Image& image, int x, int y, int width, int height) {
  engine::Image out(width, height);
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) out.Set(col, row, image.At(x + col, y + row));
  }
  return out;
}

TEST(ThemePreview, WritesMenuAndSpriteSheetPictures) {
  const char* dir = std::getenv("MARVEK_PREVIEW_DIR");
  if (!dir || !*dir) GTEST_SKIP() << "set MARVEK_PREVIEW_DIR to write the preview pictures";
  engine::FontCatalog fonts;
  ASSERT_TRUE(fonts.LoadBundled());
  const std::filesystem::path folder(dir);
  const engine::Image menu = MenuScreen(fonts);
  EXPECT_TRUE(engine::SavePng(folder / "theme_menu.png", menu));
  EXPECT_TRUE(engine::SavePng(folder / "theme_menu_settings.png", Crop(menu, 1230, 130, 660, 860)));
  EXPECT_TRUE(engine::SavePng(folder / "theme_menu_buttons.png", Crop(menu, 0, 0, 1100, 1080)));
  EXPECT_TRUE(engine::SavePng(folder / "theme_sprites.png", SpriteSheet(fonts)));
  for (int i = 0; i < kThemeSpriteCount; ++i) {
    const auto& sprite = *ThemeSprites::Get().Sprite(static_cast<ThemeSprite>(i));
    EXPECT_TRUE(engine::SavePng(folder / ("sprite_" + sprite.name + ".png"), *sprite.texture));
  }
  EXPECT_TRUE(engine::SavePng(folder / "glyph_atlas_page0.png", fonts.Atlas().Page(0)));
  EXPECT_TRUE(engine::SavePng(folder / "flag_tr_large.png", PaintTurkishFlag(400)));
  EXPECT_TRUE(engine::SavePng(folder / "flag_en_large.png", PaintEnglishFlag(300)));
}

}  // namespace
}  // namespace content::theme
