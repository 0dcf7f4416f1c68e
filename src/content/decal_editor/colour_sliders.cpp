/*
 * Builds the hue, saturation and value sliders that drive a ColorPicker, with a swatch that
 * previews the result. Each row starts as a caption and an empty track, into which the builder
 * lays either the painted hue strip or two stacked images that blend into a gradient. It then
 * hands the sliders, the preview and the gradient images to the picker and sets the starting
 * colour. The painted sprites are made on first use and shared by later pickers.
 */
#include "content/decal_editor/colour_sliders.h"

#include <memory>

#include "content/theme/palette.h"
#include "content/theme/theme_sprites.h"
#include "content/theme/typography.h"
#include "content/ui_kit/graphics.h"
#include "content/ui_kit/layout.h"
#include "content/ui_kit/panels.h"
#include "engine/core/game_object.h"
#include "engine/platform/image.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "game/decals/color_picker.h"

namespace content::decal_editor {

using namespace ui_kit;
namespace palette = theme::palette;
namespace typography = theme::typography;
using theme::ThemeSprite;
using theme::ThemeSprites;

namespace {

constexpr float kHandle = 58;
constexpr float kTrackHeight = 40;
constexpr float kRowHeight = 96;
constexpr float kSwatch = 48;
constexpr int kGradientWidth = 256;

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(engine::mathf::Clamp01(v) * 255.0f + 0.5f); }

// The colour circle at full saturation and value, left to right.
const std::shared_ptr<engine::ui::Sprite>& HueSprite() {
  static const std::shared_ptr<engine::ui::Sprite> sprite = [] {
    auto picture = std::make_shared<engine::Image>(kGradientWidth, 1);
    for (int x = 0; x < kGradientWidth; ++x) {
      // Dividing by the width less one makes the last pixel exactly 1, so the strip covers hue 0
      // to 1 inclusive, like the slider.
      engine::Color c = game::hsv::ToRgb(static_cast<float>(x) / (kGradientWidth - 1), 1, 1);
      picture->Set(x, 0, {Byte(c.r), Byte(c.g), Byte(c.b), 255});
    }
    return engine::ui::Sprite::Create(picture, "DecalHue");
  }();
  return sprite;
}

// White fading in from the left: laid over a solid end, tinted with the other end's colour.
const std::shared_ptr<engine::ui::Sprite>& RampSprite() {
  static const std::shared_ptr<engine::ui::Sprite> sprite = [] {
    auto picture = std::make_shared<engine::Image>(kGradientWidth, 1);
    for (int x = 0; x < kGradientWidth; ++x) {
      // Only alpha changes: pixel 0 is clear, pixel 51 has 0.2, which is 51, and pixel 255 is
      // opaque. The tint then decides which colour fades in.
      picture->Set(x, 0, {255, 255, 255, Byte(static_cast<float>(x) / (kGradientWidth - 1))});
    }
    return engine::ui::Sprite::Create(picture, "DecalRamp");
  }();
  return sprite;
}

// What ColourRow hands back: the slider to bind, and the track's rect, which the caller fills with
// gradient images.
struct SliderParts {
  engine::ui::Slider* slider = nullptr;
  RectTransform* background = nullptr;
};

// A caption on the left and a slider with an empty background track on the right.
SliderParts ColourRow(RectTransform* card, std::string name, std::string key, float top) {
  RectTransform* row = StretchAcross(Element(std::move(name), card), 1, top, kRowHeight, 20);
  RectTransform* caption = Place(Element("Caption", row), anchor::kTopLeft, {6, 0}, {300, 36});
  AddLabel(caption, std::move(key), Aligned(Regular(typography::kCaptionSize, palette::kTextMuted),
                                            engine::ui::TextAnchor::MiddleLeft));
  RectTransform* root = StretchAcross(Element("Slider", row), 0, 8, kHandle);
  // The track is inset 21 units at the sides and 9 above and below: 40 high in a 58-high root, and
  // 8 longer at each end than the handle's slide area.
  RectTransform* background = Stretch(Element("Background", root), {kHandle / 2 - 8, (kHandle - kTrackHeight) / 2,
                                                                     kHandle / 2 - 8, (kHandle - kTrackHeight) / 2});
  // The track takes the pointer, so a press anywhere along it jumps the value there.
  AddImage(Layer("Frame", background, {-4, -4, -4, -4}), nullptr, palette::kTrack)->cornerRadius = 12;
  // Half a handle is kept free at each end, so the round handle stays within the root at values 0
  // and 1.
  RectTransform* handleArea = Layer("HandleSlideArea", root, {kHandle / 2, 0, kHandle / 2, 0});
  RectTransform* handle = Element("Handle", handleArea);
  handle->setSizeDelta({kHandle, kHandle});
  AddImage(Layer("Shadow", handle, {-3, -8, -3, 2}), ThemeSprites::Get().Sprite(ThemeSprite::Circle), palette::kShadow);
  AddImage(handle, ThemeSprites::Get().Sprite(ThemeSprite::Circle), engine::Color::White())->raycastTarget = true;
  AddImage(Layer("Ring", handle, {10, 10, 10, 10}), ThemeSprites::Get().Sprite(ThemeSprite::Ring), palette::kTrack);
  auto* slider = root->gameObject()->AddComponent<engine::ui::Slider>();
  slider->handleRect = handle;
  slider->minValue = 0;
  slider->maxValue = 1;
  return {slider, background};
}

// Lays one image over the track. Later calls draw over earlier ones, so the solid end has to go in
// before its ramp; a null sprite gives the plain colour.
engine::ui::Image* Gradient(RectTransform* background, std::string name, std::shared_ptr<engine::ui::Sprite> sprite,
                            engine::Color color) {
  engine::ui::Image* image = AddImage(Layer(std::move(name), background), std::move(sprite), color);
  image->raycastTarget = true;
  return image;
}

}  // namespace

game::ColorPicker* BuildColourPicker(RectTransform* parent) {
  auto* picker = parent->gameObject()->AddComponent<game::ColorPicker>();

  // The picked colour, beside its caption, above the sliders.
  RectTransform* top = StretchAcross(Element("Colour", parent), 1, 12, kSwatch, 26);
  AddLabel(Stretch(Element("Caption", top), {0, 0, kSwatch + 10, 0}), "decal_colour",
           Aligned(Bold(typography::kCaptionSize), engine::ui::TextAnchor::MiddleLeft));
  RectTransform* swatch = Place(Element("Swatch", top), anchor::kRight, {0, 0}, {kSwatch, kSwatch});
  AddImage(Layer("Ring", swatch, {-4, -4, -4, -4}), ThemeSprites::Get().Sprite(ThemeSprite::Circle), palette::kTrack);
  picker->preview = AddImage(Layer("Colour", swatch), ThemeSprites::Get().Sprite(ThemeSprite::Circle), engine::Color::White());

  // The first row starts below the swatch, at 64, and the others follow at 160 and 256; the last
  // ends at 352, inside the card's 364.
  const float first = 12 + kSwatch + 4;
  SliderParts hue = ColourRow(parent, "Hue", "decal_hue", first);
  Gradient(hue.background, "Colours", HueSprite(), engine::Color::White());
  SliderParts saturation = ColourRow(parent, "Saturation", "decal_saturation", first + kRowHeight);
  picker->backgroundS1 = Gradient(saturation.background, "Grey", nullptr, engine::Color::White());
  picker->backgroundS2 = Gradient(saturation.background, "Full", RampSprite(), engine::Color{1, 0, 0, 1});
  SliderParts value = ColourRow(parent, "Value", "decal_value", first + 2 * kRowHeight);
  picker->backgroundV1 = Gradient(value.background, "Dark", nullptr, engine::Color::Black());
  picker->backgroundV2 = Gradient(value.background, "Light", RampSprite(), engine::Color::White());

  picker->sliderH = hue.slider;
  picker->sliderS = saturation.slider;
  picker->sliderV = value.slider;
  // Hue 0, saturation 0 and value 1 are white, the colour the preview was given; the red end of
  // the saturation gradient belongs to hue 0. The sliders are set without raising their change
  // events.
  hue.slider->SetValueWithoutNotify(0);
  saturation.slider->SetValueWithoutNotify(0);
  value.slider->SetValueWithoutNotify(1);
  return picker;
}

}  // namespace content::decal_editor
