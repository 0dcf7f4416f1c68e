#include "content/theme/theme_sprites.h"

#include <string>

#include "content/cache/cached_art.h"
#include "content/theme/backdrop_painter.h"
#include "content/theme/flag_painter.h"
#include "content/theme/palette.h"
#include "content/theme/panel_painter.h"
#include "content/theme/symbol_painter.h"

namespace content::theme {

using engine::Color;

namespace {

// Tintable raised faces: white on top, a touch darker below, on a grey lip.
PanelStyle RaisedButton(int height, float radius) {
  PanelStyle s;
  s.height = height;
  s.width = 2 * static_cast<int>(radius) + 8;
  s.cornerRadius = radius;
  s.fillTop = Color::White();
  s.fillBottom = Color::FromBytes(222, 228, 238);
  s.lipHeight = 7;
  s.lip = Color::FromBytes(150, 160, 182);
  s.gloss = 0.35f;
  s.shadowBlur = 10;
  s.shadowOffset = 5;
  s.shadow = Color::FromBytes(0, 6, 20, 110);
  return s;
}

SlicedPicture Whole(engine::Image image) { return {std::move(image), {0, 0, 0, 0}, {0, 0, 0, 0}}; }

}  // namespace

const ThemeSprites& ThemeSprites::Get() {
  static const ThemeSprites sprites;
  return sprites;
}

ThemeSprites::ThemeSprites() {
  PanelStyle panel;
  panel.cornerRadius = 32;
  panel.fillTop = palette::kPanelTop;
  panel.fillBottom = palette::kPanelBottom;
  panel.borderWidth = 3;
  panel.border = palette::kPanelBorder.WithAlpha(0.85f);
  panel.gloss = 0.06f;
  panel.shadowBlur = 28;
  panel.shadowOffset = 10;
  panel.shadow = palette::kShadow;
  Add(ThemeSprite::Panel, [&] { return PaintPanel(panel); }, "panel");

  PanelStyle card;
  card.cornerRadius = 20;
  card.fillTop = Color::White();
  card.fillBottom = Color::FromBytes(232, 236, 244);
  card.borderWidth = 2;
  card.border = Color::White().WithAlpha(0.9f);
  card.shadowBlur = 12;
  card.shadowOffset = 4;
  card.shadow = Color::FromBytes(0, 6, 20, 90);
  Add(ThemeSprite::Card, [&] { return PaintPanel(card); }, "card");

  Add(ThemeSprite::Button, [&] { return PaintPanel(RaisedButton(104, 48)); }, "button");
  Add(ThemeSprite::ButtonSquare, [&] { return PaintPanel(RaisedButton(104, 26)); }, "button-square");
  Add(ThemeSprite::Circle, [&] { return Whole(PaintCircle(128)); }, "circle");
  Add(ThemeSprite::Ring, [&] { return Whole(PaintRing(128, 8)); }, "ring");

  PanelStyle track;
  track.height = 44;
  track.cornerRadius = 22;
  track.fillTop = palette::kTrack;
  track.fillBottom = palette::kTrack.WithAlpha(0.75f);
  track.borderWidth = 2;
  track.border = palette::kPanelBorder.WithAlpha(0.6f);
  Add(ThemeSprite::ProgressTrack, [&] { return PaintPanel(track); }, "progress-track");

  PanelStyle fill;
  fill.width = 1024;
  fill.height = 32;
  fill.cornerRadius = 16;
  fill.fillTop = Color::White();
  fill.fillBottom = Color::FromBytes(200, 210, 228);
  fill.gloss = 0.45f;
  Add(ThemeSprite::ProgressFill, [&] { return Whole(PaintPanel(fill).image); }, "progress-fill");

  Add(
      ThemeSprite::Backdrop,
      [] { return Whole(PaintVerticalGradient(palette::kBackdropTop, palette::kBackdropMiddle, palette::kBackdropBottom)); },
      "backdrop");
  Add(ThemeSprite::Vignette, [&] { return Whole(PaintVignette(Color::FromBytes(0, 4, 16, 190), 128)); }, "vignette");
  Add(ThemeSprite::Glow, [&] { return Whole(PaintGlow(Color::White().WithAlpha(0.8f), 128)); }, "glow");
  Add(ThemeSprite::CheckMark, [&] { return Whole(PaintCheckMark(96)); }, "check");
  Add(ThemeSprite::Lock, [&] { return Whole(PaintLock(96)); }, "lock");
  Add(ThemeSprite::FlagEnglish, [&] { return Whole(PaintEnglishFlag(64)); }, "flag-en");
  Add(ThemeSprite::FlagTurkish, [&] { return Whole(PaintTurkishFlag(64)); }, "flag-tr");
}

void ThemeSprites::Add(ThemeSprite which, const std::function<SlicedPicture()>& paint, const char* name) {
  // Painted on the first start and read back from the start-up cache on later ones.
  cache::PaintedPicture kept = cache::PaintPictureOnce(std::string("theme-") + name, [&paint] {
    SlicedPicture painted = paint();
    const engine::Vector4& b = painted.border;
    const engine::Vector4& p = painted.padding;
    return cache::PaintedPicture{std::move(painted.image), {b.x, b.y, b.z, b.w, p.x, p.y, p.z, p.w}};
  });
  SlicedPicture picture{std::move(kept.image)};
  if (kept.numbers.size() == 8) {
    const std::vector<float>& n = kept.numbers;
    picture.border = {n[0], n[1], n[2], n[3]};
    picture.padding = {n[4], n[5], n[6], n[7]};
  }
  auto sprite = std::make_shared<engine::ui::Sprite>();
  const auto w = static_cast<float>(picture.image.Width()), h = static_cast<float>(picture.image.Height());
  sprite->texture = std::make_shared<const engine::Image>(std::move(picture.image));
  sprite->rect = {0, 0, w, h};
  sprite->border = picture.border;
  sprite->name = name;
  sprites_[static_cast<std::size_t>(which)] = std::move(sprite);
  padding_[static_cast<std::size_t>(which)] = picture.padding;
}

const std::shared_ptr<engine::ui::Sprite>& ThemeSprites::Sprite(ThemeSprite which) const {
  return sprites_[static_cast<std::size_t>(which)];
}

const engine::Vector4& ThemeSprites::Padding(ThemeSprite which) const {
  return padding_[static_cast<std::size_t>(which)];
}

}  // namespace content::theme
