/*
 * Builds the four-position gear lever above the gas pedal and the hint that points at its P. One
 * slider takes the pointer for the whole lever, and its knob and the letters sit in the same inset
 * area, so a gear value and its letter share one height. A Gear component on the lever's object
 * gets the slider and the tiles, in gear order. The returned parts let the caller reach the
 * slider, the hint and each letter by gear value.
 */
#include "content/level_ui/gear_lever.h"

#include <string>

#include "content/level_ui/hud_widgets.h"
#include "content/sounds/sounds.h"
#include "content/theme/icons.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tween_shortcuts.h"
#include "game/driving/gear.h"
#include "game/levels/game_ui.h"

namespace content::level_ui {

using namespace ui_kit;

namespace {

constexpr Vector2 kLeverSize{112, 300};
// The 68-unit knob reaches 34 past the slide area at either end, so a 40-unit inset keeps it 6
// units inside the track.
constexpr float kSlideInset = 40;  // the letters' centres lie this far inside the lever's ends
constexpr Vector2 kTileSize{84, 56};
constexpr Vector2 kKnobSize{104, 68};
constexpr char32_t kPointRight = 0xF061;  // the arrow pointing at the lever
constexpr engine::Color kLetter = engine::Color::FromBytes(12, 26, 58);

// The hint left of the lever, level with its P: a card saying to select P and an arrow that
// nudges towards the lever without end.
engine::GameObject* BuildParkHint(RectTransform* pedals, float aboveGas) {
  // P's centre is kSlideInset below the lever's top; taking off half the hint's height of 70 gives
  // the hint's bottom edge. With aboveGas 214 that is 214 + 300 - 40 - 35 = 439.
  const float pY = aboveGas + kLeverSize.y - kSlideInset - 0.5f * 70;
  RectTransform* hint = Place(Element("ParkHint", pedals), anchor::kBottomRight, {-kLeverSize.x - 10, pY}, {230, 70});
  AddShape(hint, ThemeSprite::Card, palette::kAccent, "Face")->raycastTarget = false;
  AddLabel(Place(Element("Label", hint), anchor::kLeft, {14, 0}, {160, 60}), "timed_select_park",
           Aligned(Bold(typography::kCaptionSize, Color::White()), engine::ui::TextAnchor::MiddleLeft))
      ->wrap = false;
  RectTransform* arrow = Place(Element("Arrow", hint), anchor::kRight, {-12, 0}, {48, 60});
  AddIcon(arrow, kPointRight, 40, Color::White());
  engine::TweenLocalScale(arrow, engine::Vector3(1.25f, 1.25f, 1.0f), 0.45f)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetUpdate(true);
  hint->gameObject()->SetActive(false);
  return hint->gameObject();
}

}  // namespace

GearLeverParts BuildGearLever(RectTransform* pedals, float aboveGas, game::GameUI* gameUI) {
  RectTransform* lever = Place(Element("GearLever", pedals), anchor::kBottomRight, {0, aboveGas}, kLeverSize);
  engine::ui::Image* track = AddImage(lever, ThemeSprites::Get().Sprite(ThemeSprite::ProgressTrack),
                                      Color::White().WithAlpha(0.85f), engine::ui::ImageType::Sliced);
  track->raycastTarget = true;

  // The knob slides along this area behind the letters.
  RectTransform* slide = Layer("Slide", lever, {0, kSlideInset, 0, kSlideInset});
  RectTransform* knob = Place(Element("Knob", slide), anchor::kCenter, {0, 0}, kKnobSize);
  AddShape(knob, ThemeSprite::ButtonSquare, palette::kHighlight.WithAlpha(0.9f), "Face")->raycastTarget = false;

  auto* slider = lever->gameObject()->AddComponent<engine::ui::Slider>();
  slider->targetGraphic = track;
  slider->minValue = 0;
  slider->maxValue = 3;
  slider->wholeNumbers = true;
  slider->direction = engine::ui::Slider::Direction::TopToBottom;
  slider->handleRect = knob;
  // Set after the range, so that 3 lies within it, and without notifying, so nothing reacts to the
  // starting gear as if it were a shift.
  slider->SetValueWithoutNotify(static_cast<float>(game::GameUI::kDrive));

  GearLeverParts parts;
  auto* gear = lever->gameObject()->AddComponent<game::Gear>();
  gear->slider = slider;
  for (int i = 0; i < 4; ++i) {
    // P at the top (value 0) down to D at the bottom (value 3).
    const float fraction = 1.0f - static_cast<float>(i) / 3.0f;
    // The area is 300 - 2 * 40 = 220 tall, so letters stand about 73 apart: R (i = 1) is at
    // fraction 2/3, about 147 up. The 56-tall tiles never touch.
    RectTransform* letter = Element(kGearLetters[i], slide);
    letter->SetAnchors({0.5f, fraction}, {0.5f, fraction});
    letter->setSizeDelta(kTileSize);
    letter->setAnchoredPosition({0, 0});
    engine::ui::Image* tile = AddImage(letter, ThemeSprites::Get().Sprite(ThemeSprite::ButtonSquare), Color::White(),
                                       engine::ui::ImageType::Sliced);
    // Tile and letter let the pointer through, so a press on them lands on the track and moves the
    // slider.
    tile->raycastTarget = false;
    AddLabel(Layer("Letter", letter), kGearKeys[i], Bold(44, kLetter))->raycastTarget = false;
    gear->gearImgs[static_cast<std::size_t>(i)] = tile;
    parts.letters[i] = letter->gameObject();
  }
  // The silent start above announces no change, so D's tile gets its colour here.
  gear->gearImgs[game::GameUI::kDrive]->color = game::Gear::Selected();
  auto* sound = lever->gameObject()->AddComponent<engine::AudioSource>();
  sound->clip = sounds::GearShift();
  sound->playOnAwake = false;

  parts.slider = slider;
  parts.parkHint = BuildParkHint(pedals, aboveGas);
  // A null gameUI is allowed; the caller then has the hint only through the returned parts.
  if (gameUI) gameUI->pArrow = parts.parkHint;
  return parts;
}

}  // namespace content::level_ui
