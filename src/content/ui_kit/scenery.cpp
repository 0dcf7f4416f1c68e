#include "content/ui_kit/scenery.h"

#include "content/theme/palette.h"
#include "content/theme/theme_sprites.h"
#include "content/ui_kit/graphics.h"
#include "content/ui_kit/scenery_art.h"

namespace content::ui_kit {

namespace {

RectTransform* Art(std::string name, RectTransform* parent, ScenePicture picture, Color tint = Color::White()) {
  RectTransform* rect = Element(std::move(name), parent);
  AddImage(rect, Picture(picture), tint);
  return rect;
}

void AddShowroom(RectTransform* rect) {
  Place(Art("Turntable", rect, ScenePicture::Turntable), anchor::kBottom, {0, 246}, {1120, 260});
  Place(Art("CarShadow", rect, ScenePicture::CarShadow), anchor::kBottom, {0, 318}, {820, 80});
  Place(Art("Car", rect, ScenePicture::Car, Color::FromBytes(236, 242, 255)), anchor::kBottom, {0, 330}, {800, 288});
}

}  // namespace

void AddScenery(RectTransform* rect, bool showroom) {
  Stretch(Art("Sky", rect, ScenePicture::Sky));
  StretchAcross(Art("Streaks", rect, ScenePicture::Streaks), 1, 0, 700);
  RectTransform* glow = Place(Element("Glow", rect), anchor::kBottom, {0, kHorizon - 380}, {1500, 900});
  AddImage(glow, ThemeSprites::Get().Sprite(ThemeSprite::Glow), theme::palette::kHighlight.WithAlpha(0.45f));
  StretchAcross(Art("Skyline", rect, ScenePicture::Skyline, Color::White().WithAlpha(0.85f)), 0, kHorizon - 20, 220);
  if (showroom) AddShowroom(rect);
  RectTransform* vignette = Stretch(Element("Vignette", rect));
  AddImage(vignette, ThemeSprites::Get().Sprite(ThemeSprite::Vignette), Color::White());
  StretchAcross(Art("TopShade", rect, ScenePicture::TopShade), 1, 0, 220);
  StretchAcross(Art("BottomShade", rect, ScenePicture::BottomShade), 0, 0, 340);
}

}  // namespace content::ui_kit
