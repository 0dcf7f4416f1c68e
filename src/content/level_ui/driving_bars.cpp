// The bars of the driving screen: the lights and horn buttons in the top-left corner, the level's
// title and the speed at the top (in parking levels with the bay hint under it, in timed levels with the clock beside it), and the reset, camera and pause buttons in the top-right corner.

#include "content/level_ui/bay_hint_readout.h"
#include "content/level_ui/hud_icons.h"
#include "content/level_ui/hud_parts.h"
#include "content/level_ui/hud_widgets.h"
#include "content/level_ui/speed_readout.h"
#include "engine/core/game_object.h"
#include "game/driving/control_ui.h"

namespace content::level_ui {

using namespace ui_kit;

namespace {

constexpr float kEdge = 24;
// Small enough that both rows and the title fit across a 4:3 screen (1440 units).
constexpr float kButtonSize = 96;
constexpr float kButtonGap = 12;
constexpr float kIconShare = 0.44f;

// A round button in a row along the top edge: slot 0 at the row's start.
engine::ui::Button* RowButton(RectTransform* row, const Anchor& at, float direction, int slot, std::string name,
                              char32_t icon) {
  ControlParts control = RoundControl(std::move(name), row, icon, kIconShare);
  Place(control.rect, at, {direction * static_cast<float>(slot) * (kButtonSize + kButtonGap), 0},
        {kButtonSize, kButtonSize});
  return control.button;
}

void LightsRow(HudParts& parts, RectTransform* controls) {
  RectTransform* row = Place(Element("Lights", controls), anchor::kTopLeft, {kEdge, -kEdge},
                             {5 * kButtonSize + 4 * kButtonGap, kButtonSize});
  LevelHud& hud = parts.hud;
  hud.headlightButton = RowButton(row, anchor::kLeft, 1, 0, "Headlight", hud_icons::kHeadlight);
  hud.signalLeftButton = RowButton(row, anchor::kLeft, 1, 1, "SignalLeft", hud_icons::kSignalLeft);
  hud.signalAllButton = RowButton(row, anchor::kLeft, 1, 2, "Hazard", hud_icons::kHazard);
  hud.signalRightButton = RowButton(row, anchor::kLeft, 1, 3, "SignalRight", hud_icons::kSignalRight);
  hud.hornButton = RowButton(row, anchor::kLeft, 1, 4, "Horn", hud_icons::kHorn);
  if (parts.options.hornThroughControls) {
    BindPress(hud.hornButton, hud.controlUI, &game::ControlUI::Horn, nullptr);
  }
}

void CornerButtons(HudParts& parts, RectTransform* controls) {
  RectTransform* row = Place(Element("Corner", controls), anchor::kTopRight, {-kEdge, -kEdge},
                             {3 * kButtonSize + 2 * kButtonGap, kButtonSize});
  LevelHud& hud = parts.hud;
  hud.pauseButton = RowButton(row, anchor::kRight, -1, 0, "Pause", icons::kPause);
  BindClick(hud.pauseButton, parts.actions.pause);
  hud.viewButton = RowButton(row, anchor::kRight, -1, 1, "View", hud_icons::kCamera);
  engine::ui::Button* reset = RowButton(row, anchor::kRight, -1, 2, "Reset", hud_icons::kResetCar);
  engine::Ref<game::ControlUI> controlUI(hud.controlUI);
  reset->onClick.Subscribe([controlUI] {
    if (game::ControlUI* ui = controlUI.get()) ui->ResetCar();
  });
}

// The mode's badge, its name and, for numbered levels, "Level n" under it.
void Title(HudParts& parts, RectTransform* controls) {
  const LevelHudOptions& options = parts.options;
  RectTransform* title = Place(Element("Title", controls), anchor::kTop, {0, -kEdge}, {320, kButtonSize});
  AddShape(title, ThemeSprite::ProgressTrack, Color::White().WithAlpha(0.85f), "Back")->raycastTarget = false;
  RectTransform* badge = Place(Element("Badge", title), anchor::kLeft, {12, 0}, {70, 70});
  if (options.modeIcon) {
    AddBadge(badge, palette::kFacebook, options.modeIcon, 36);
  } else {
    AddImage(badge, ThemeSprites::Get().Sprite(ThemeSprite::Circle), palette::kFacebook);
    AddLabel(Layer("Symbol", badge), "parking_sign", Bold(44));
  }
  const bool numbered = options.levelNumber > 0;
  RectTransform* mode = Place(Element("Mode", title), anchor::kLeft, {94, numbered ? 15 : 0}, {214, 48});
  AddLabel(mode, options.modeTitleKey, Aligned(Bold(typography::kBodySize - 2), TextAnchor::MiddleLeft))->wrap = false;
  if (!numbered) return;
  RectTransform* level = Place(Element("Level", title), anchor::kLeft, {94, -20}, {214, 36});
  AddLevelNumber(level, options.levelNumber,
                 Aligned(Bold(typography::kCaptionSize - 2, palette::kMoney), TextAnchor::MiddleLeft));
}

// Under the speedometer: how far the car still has to go into the parking bay.
void BayHint(RectTransform* speed) {
  RectTransform* hint = Place(Element("BayHint", speed), anchor::kBottom, {0, -70}, {420, 60});
  auto* readout = speed->gameObject()->AddComponent<BayHintReadout>();
  readout->shown = hint->gameObject();
  readout->face = AddShape(hint, ThemeSprite::Card, palette::kCard.WithAlpha(0.92f), "Face");
  readout->face->raycastTarget = false;
  engine::ui::Text* text = AddLabel(Layer("Text", hint), "bay_inside", Bold(typography::kBodySize - 2, Color::White()));
  text->wrap = false;
  readout->label = text->GetComponent<LocalizedText>();
  hint->gameObject()->SetActive(false);
}

// Beside the speedometer, clear of the road ahead: the time left, minutes and seconds in big
// figures on a dark card. The seconds are a text of their own, so that the timed mode can colour
// and pulse them alone.
void Clock(HudParts& parts, RectTransform* speed) {
  constexpr ui_kit::Anchor kBesideRight{{1, 0.5f}, {0, 0.5f}};
  RectTransform* clock = Place(Element("Clock", speed), kBesideRight, {12, 0}, {280, 96});
  AddShape(clock, ThemeSprite::Card, palette::kCard.WithAlpha(0.92f), "Face")->raycastTarget = false;
  auto digits = [&](std::string name, float x) {
    RectTransform* at = Place(Element(std::move(name), clock), anchor::kCenter, {x, 0}, {112, 90});
    engine::ui::Text* text = AddText(at, "00", Bold(70, Color::White()));
    text->wrap = false;
    return text;
  };
  parts.hud.timeMin = digits("Minutes", -66);
  AddText(Place(Element("Colon", clock), anchor::kCenter, {0, 4}, {30, 90}), ":", Bold(64, Color::White()))->wrap =
      false;
  parts.hud.timeSec = digits("Seconds", 72);
}

void Speedometer(HudParts& parts, RectTransform* controls) {
  const LevelHudOptions& options = parts.options;
  RectTransform* speed =
      Place(Element("Speed", controls), anchor::kTop, {0, -kEdge - kButtonSize - 12}, {210, 96});
  AddShape(speed, ThemeSprite::ProgressTrack, Color::White().WithAlpha(0.8f), "Back")->raycastTarget = false;
  RectTransform* value = Place(Element("Value", speed), anchor::kTop, {0, -2}, {200, 62});
  auto* readout = speed->gameObject()->AddComponent<SpeedReadout>();
  readout->text = AddText(value, "0", Bold(56));
  RectTransform* unit = Place(Element("Unit", speed), anchor::kBottom, {0, 6}, {200, 30});
  AddLabel(unit, "hud_speed_unit", Regular(typography::kCaptionSize - 4, palette::kTextMuted))->wrap = false;
  if (options.bayHint) BayHint(speed);
  if (options.clock) Clock(parts, speed);
}

}  // namespace

void BuildDrivingBars(HudParts& parts, RectTransform* controls) {
  LightsRow(parts, controls);
  Title(parts, controls);
  CornerButtons(parts, controls);
  Speedometer(parts, controls);
}

}  // namespace content::level_ui
