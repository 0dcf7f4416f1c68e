#include "content/level_ui/timed_readouts.h"

#include "content/level_ui/hud_widgets.h"
#include "content/theme/icons.h"
#include "content/ui_kit/icons_extra.h"
#include "game/levels/go_on.h"

namespace content::level_ui {

using namespace ui_kit;

namespace {

constexpr float kTopEdge = 24;
constexpr float kSpeedRowY = -kTopEdge - 96 - 12;   // the speedometer's row under the top buttons
constexpr float kBesideSpeedX = 105 + 12 + 130;     // right of the 210-unit speedometer
constexpr Vector2 kClockSize{260, 96};
constexpr float kRingSize = 240;

engine::ui::Image* RadialRing(RectTransform* rect, Color color) {
  engine::ui::Image* ring =
      AddImage(rect, ThemeSprites::Get().Sprite(ThemeSprite::Ring), color, engine::ui::ImageType::Filled);
  ring->fillMethod = engine::ui::FillMethod::Radial360;
  ring->fillOrigin = static_cast<int>(engine::ui::Origin360::Top);
  ring->fillClockwise = true;
  ring->raycastTarget = false;
  return ring;
}

}  // namespace

TimedReadouts BuildTimedReadouts(RectTransform* controls) {
  TimedReadouts readouts;
  RectTransform* clock = Place(Element("Clock", controls), anchor::kTop, {kBesideSpeedX, kSpeedRowY}, kClockSize);
  AddImage(clock, ThemeSprites::Get().Sprite(ThemeSprite::Card), palette::kCard.WithAlpha(0.92f),
           engine::ui::ImageType::Sliced)
      ->raycastTarget = false;
  AddIcon(Place(Element("Icon", clock), anchor::kLeft, {22, 0}, {64, 80}), icons::kClock, 52, palette::kMoney);
  readouts.timeText = AddText(Place(Element("Seconds", clock), anchor::kRight, {-20, 0}, {160, 90}), "0",
                              Aligned(Bold(70, Color::White()), engine::ui::TextAnchor::MiddleRight));
  readouts.timeText->wrap = false;
  readouts.timeCard = clock;

  // Over the middle of the road ahead, a little high so it leaves the car in view.
  RectTransform* ring = Place(Element("ParkRing", controls), anchor::kCenter, {0, 150}, {kRingSize, kRingSize});
  AddImage(ring, ThemeSprites::Get().Sprite(ThemeSprite::Circle), palette::kBackdropBottom.WithAlpha(0.72f))
      ->raycastTarget = false;
  RadialRing(Layer("Track", ring, {12, 12, 12, 12}), Color::White().WithAlpha(0.22f))->fillAmount = 1.0f;
  readouts.parkRingFill = RadialRing(Layer("Fill", ring, {12, 12, 12, 12}), palette::kConfirm);
  readouts.parkRingFill->fillAmount = 0.0f;
  AddLabel(Place(Element("Letter", ring), anchor::kCenter, {0, 22}, {160, 110}), "hud_gear_park", Bold(96, Color::White()))
      ->wrap = false;
  AddLabel(Place(Element("Caption", ring), anchor::kCenter, {0, -52}, {200, 44}), "timed_parking_hold",
           Bold(typography::kCaptionSize, palette::kTextMuted))
      ->wrap = false;
  ring->gameObject()->SetActive(false);
  readouts.parkRing = ring->gameObject();
  return readouts;
}

engine::GameObject* BuildContinuePrompt(HudParts& parts) {
  RectTransform* prompt = Place(Element("GoOn", parts.canvas), anchor::kCenter, {0, 0}, {760, 560});
  AddImage(prompt, ThemeSprites::Get().Sprite(ThemeSprite::Panel), Color::White(), engine::ui::ImageType::Sliced)
      ->raycastTarget = true;
  // The countdown ring first, so it is the prompt's second image.
  RectTransform* countdown = Place(Element("Countdown", prompt), anchor::kCenter, {0, 90}, {220, 220});
  RadialRing(countdown, palette::kAccent)->fillAmount = 1.0f;
  AddIcon(Place(Element("Icon", countdown), anchor::kCenter, {0, 0}, {120, 120}), icons::kClock, 84, palette::kText);
  AddLabel(Place(Element("Title", prompt), anchor::kCenter, {0, -72}, {680, 70}), "timed_continue",
           Bold(typography::kHeadingSize - 6))
      ->wrap = false;
  auto* goOn = prompt->gameObject()->AddComponent<game::GoOn>();
  engine::Ref<game::GoOn> target(goOn);
  ActionPill(prompt, "Yes", palette::kConfirm, icons::kCheck, "common_yes", {-170, -190}, {300, 104}, [target] {
    if (target) target->Yes();
  });
  ActionPill(prompt, "No", palette::kCancel, icons_extra::kSignOut, "common_no", {170, -190}, {300, 104}, [target] {
    if (target) target->No();
  });
  prompt->gameObject()->SetActive(false);
  return prompt->gameObject();
}

}  // namespace content::level_ui
