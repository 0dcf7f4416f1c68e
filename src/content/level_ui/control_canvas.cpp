// The driving controls: a transparent drag area for the camera under everything, the three steering
// widgets at the bottom left (only the chosen one shows), and at the bottom right the pedals with
// the gear switch above the gas pedal (in the timed parking scene the four-position gear lever)
// and the handbrake above the brake.

#include "content/level_ui/driving_shortcuts.h"
#include "content/level_ui/gear_indicator.h"
#include "content/level_ui/gear_lever.h"
#include "content/level_ui/hud_art.h"
#include "content/level_ui/hud_parts.h"
#include "content/level_ui/hud_widgets.h"
#include "content/level_ui/timed_readouts.h"
#include "content/ui_kit/graphics.h"
#include "engine/core/game_object.h"
#include "game/driving/arrow_control.h"
#include "game/driving/control_ui.h"
#include "game/driving/keyboard_driving.h"
#include "game/driving/steering.h"
#include "game/driving/tilt_control.h"
#include "game/levels/game_ui.h"

namespace content::level_ui {

using namespace ui_kit;
using game::ControlUI;

namespace {

// The pedal group is drawn this much larger than its own units, so that the pedals sit at the
// controller's spacing (the brake 122 units left of the gas pedal) yet are large enough for a
// thumb on the 1080-unit-tall canvas.
constexpr float kPedalScale = 1.4f;
constexpr float kEdge = 34;  // from the screen's edges, in canvas units
// Sizes in the pedal group's own units.
constexpr Vector2 kGasSize{112, 200};
constexpr Vector2 kBrakeSize{112, 150};
constexpr Vector2 kGearSize{112, 132};
constexpr float kHandbrakeSize = 108;
constexpr float kStackGap = 14;
constexpr char32_t kRaisedHand = 0xF256;  // the handbrake beside the gear lever

constexpr float kWheelSize = 400;
constexpr float kArrowSize = 200;
constexpr float kArrowGap = 24;

// Spreads the group over its parent less kEdge on every side as it shows once scaled by
// kPedalScale about its bottom-left corner, whatever the parent's size.
RectTransform* PedalGroup(RectTransform* controls) {
  RectTransform* group = Element("Pedals", controls);
  group->SetAnchors({0, 0}, {1 / kPedalScale, 1 / kPedalScale});
  group->pivot = {0, 0};
  const float far = kEdge - 2 * kEdge / kPedalScale;
  group->setOffsetMin({kEdge, kEdge});
  group->setOffsetMax({far, far});
  group->setLocalScale({kPedalScale, kPedalScale, 1});
  return group;
}

// A pedal: its plate takes the pointer and darkens while held. Where it sits is the controller's
// choice; it starts in the bottom-right corner.
engine::ui::Button* Pedal(RectTransform* group, std::string name, HudPicture picture, Vector2 size) {
  RectTransform* rect = Place(Element(std::move(name), group), anchor::kBottomRight, {0, 0}, size);
  engine::ui::Image* plate = AddImage(rect, Picture(picture), Color::White().WithAlpha(0.92f));
  plate->raycastTarget = true;
  auto* button = rect->gameObject()->AddComponent<engine::ui::Button>();
  button->targetGraphic = plate;
  return button;
}

// One half of the gear switch: a face the indicator colours and its letter.
engine::ui::Button* GearHalf(RectTransform* gear, std::string name, float anchorY, std::string key,
                             engine::ui::Image*& face, engine::ui::Text*& label) {
  RectTransform* half = Element(std::move(name), gear);
  half->SetAnchors({0, anchorY}, {1, anchorY + 0.5f});
  half->setOffsetMin({6, 4});
  half->setOffsetMax({-6, -4});
  face = AddShape(half, ThemeSprite::ButtonSquare, kControlFace);
  label = AddLabel(Layer("Label", half, {0, 5, 0, 0}), std::move(key), Bold(48));
  label->wrap = false;
  auto* button = half->gameObject()->AddComponent<engine::ui::Button>();
  button->targetGraphic = face;
  return button;
}

struct GearSwitch {
  engine::ui::Button* forward = nullptr;
  engine::ui::Button* reverse = nullptr;
};

// "D" over "R" on a dark track; pressing a half picks its direction at once.
GearSwitch BuildGearSwitch(RectTransform* group, ControlUI* controls) {
  RectTransform* gear = Place(Element("Gear", group), anchor::kBottomRight, {0, kGasSize.y + kStackGap}, kGearSize);
  AddShape(gear, ThemeSprite::ProgressTrack, Color::White().WithAlpha(0.85f), "Track")->raycastTarget = false;
  auto* indicator = gear->gameObject()->AddComponent<GearIndicator>();
  indicator->controls = controls;
  engine::ui::Image* face = nullptr;
  engine::ui::Text* label = nullptr;
  GearSwitch parts;
  parts.forward = GearHalf(gear, "Drive", 0.5f, "hud_gear_drive", face, label);
  indicator->driveFace = face;
  indicator->driveLabel = label;
  parts.reverse = GearHalf(gear, "Reverse", 0, "hud_gear_reverse", face, label);
  indicator->reverseFace = face;
  indicator->reverseLabel = label;
  BindPress(parts.forward, controls, &ControlUI::GearR, nullptr);
  BindPress(parts.reverse, controls, &ControlUI::GearD, nullptr);
  return parts;
}

// The round handbrake button with the parking-brake letter, above the brake's place beside the
// gas pedal. Beside the gear lever, whose P is the park position, it shows a raised hand instead.
engine::ui::Button* BuildHandbrake(RectTransform* group, ControlUI* controls, bool besideLever) {
  ControlParts handbrake = RoundControl("Handbrake", group, 0);
  Place(handbrake.rect, anchor::kBottomRight,
        {ControlUI::kBrakeBesideGas - (kBrakeSize.x - kHandbrakeSize) * 0.5f, kBrakeSize.y + kStackGap},
        {kHandbrakeSize, kHandbrakeSize});
  const Color red = Color::FromBytes(255, 120, 120);
  if (besideLever) {
    AddIcon(Layer("Label", handbrake.rect), kRaisedHand, 50, red);
  } else {
    AddLabel(Layer("Label", handbrake.rect), "hud_handbrake", Bold(54, red))->wrap = false;
  }
  BindPress(handbrake.button, controls, &ControlUI::Handbrake, &ControlUI::HandbrakeOff);
  return handbrake.button;
}

// The on-screen wheel: the picture turns with the wheel angle.
engine::GameObject* BuildWheel(RectTransform* controls) {
  RectTransform* widget =
      Place(Element("Steering", controls), anchor::kBottomLeft, {kEdge + 24, kEdge}, {kWheelSize, kWheelSize});
  RectTransform* wheel = Layer("Wheel", widget);
  engine::ui::Image* picture = AddImage(wheel, Picture(HudPicture::SteeringWheel), Color::White().WithAlpha(0.9f));
  picture->raycastTarget = true;
  widget->gameObject()->AddComponent<game::Steering>()->UI_Element = wheel;
  return widget->gameObject();
}

struct ArrowButtons {
  engine::GameObject* widget = nullptr;
  engine::ui::Button* left = nullptr;
  engine::ui::Button* right = nullptr;
};

ArrowButtons BuildArrows(RectTransform* controls, ControlUI* ui) {
  ArrowButtons arrows;
  RectTransform* widget = Place(Element("Arrow", controls), anchor::kBottomLeft, {kEdge + 6, kEdge},
                                {2 * kArrowSize + kArrowGap, kArrowSize});
  widget->gameObject()->AddComponent<game::ArrowControl>();
  arrows.widget = widget->gameObject();
  ControlParts left = RoundControl("Left", widget, icons::kChevronLeft, 0.36f);
  Place(left.rect, anchor::kLeft, {0, 0}, {kArrowSize, kArrowSize});
  ControlParts right = RoundControl("Right", widget, icons::kChevronRight, 0.36f);
  Place(right.rect, anchor::kRight, {0, 0}, {kArrowSize, kArrowSize});
  BindPress(left.button, ui, &ControlUI::ArrowLeft, &ControlUI::ArrowLeftOff);
  BindPress(right.button, ui, &ControlUI::ArrowRight, &ControlUI::ArrowRightOff);
  arrows.left = left.button;
  arrows.right = right.button;
  return arrows;
}

// Tilt steering needs no control of its own; a hint over the brake, which tilt mode puts in the
// bottom-left corner, says how to steer.
engine::GameObject* BuildTilt(RectTransform* controls) {
  RectTransform* widget = Place(Element("Tilt", controls), anchor::kBottomLeft,
                                {kEdge, kEdge + (kBrakeSize.y + kStackGap) * kPedalScale}, {340, 88});
  widget->gameObject()->AddComponent<game::TiltControl>();
  AddShape(widget, ThemeSprite::ProgressTrack, Color::White().WithAlpha(0.8f), "Back")->raycastTarget = false;
  AddIcon(Place(Element("Icon", widget), anchor::kLeft, {18, 0}, {56, 76}), icons::kMobile, 52, palette::kHighlight);
  AddLabel(Place(Element("Hint", widget), anchor::kLeft, {84, 0}, {240, 76}), "hud_tilt_hint",
           Aligned(Bold(typography::kCaptionSize + 2), TextAnchor::MiddleLeft))
      ->wrap = false;
  return widget->gameObject();
}

}  // namespace

void BuildControlCanvas(HudParts& parts) {
  RectTransform* controls = Stretch(Element("ControlCanvas", parts.canvas));
  engine::GameObject* holder = controls->gameObject();
  // Built hidden so that the controller and the keys start with every reference in place.
  holder->SetActive(false);
  parts.hud.controlCanvas = holder;

  RectTransform* drag = Stretch(Element("DragArea", controls));
  AddImage(drag, nullptr, Color::Clear())->raycastTarget = true;
  parts.hud.dragArea = drag->gameObject();

  auto* ui = holder->AddComponent<ControlUI>();
  parts.hud.controlUI = ui;
  ui->steering = BuildWheel(controls);
  ArrowButtons arrows = BuildArrows(controls, ui);
  ui->arrow = arrows.widget;
  ui->tilt = BuildTilt(controls);

  RectTransform* group = PedalGroup(controls);
  engine::ui::Button* brake = Pedal(group, "Brake", HudPicture::BrakePedal, kBrakeSize);
  engine::ui::Button* gas = Pedal(group, "Gas", HudPicture::GasPedal, kGasSize);
  ui->gas = static_cast<RectTransform*>(gas->transform());
  ui->brake = static_cast<RectTransform*>(brake->transform());
  engine::GameObject *forward = nullptr, *reverse = nullptr;
  if (parts.options.gearLever) {
    // The pedals follow the lever's gear; the ControlUI still chooses the steering and resets.
    game::GameUI* gameUI = holder->AddComponent<game::GameUI>();
    parts.hud.gameUI = gameUI;
    BindPress(gas, gameUI, &game::GameUI::Gas, &game::GameUI::GasOff);
    BindPress(brake, gameUI, &game::GameUI::Brake, &game::GameUI::BrakeOff);
    GearLeverParts lever = BuildGearLever(group, kGasSize.y + kStackGap, gameUI);
    parts.hud.gearLever = lever.slider;
    parts.hud.parkHint = lever.parkHint;
    // The R key moves the lever between D and R.
    forward = lever.letters[game::GameUI::kDrive];
    reverse = lever.letters[game::GameUI::kReverse];
  } else {
    BindPress(gas, ui, &ControlUI::Gas, &ControlUI::GasOff);
    BindPress(brake, ui, &ControlUI::Brake, &ControlUI::BrakeOff);
    GearSwitch gear = BuildGearSwitch(group, ui);
    forward = gear.forward->gameObject();
    reverse = gear.reverse->gameObject();
  }
  engine::ui::Button* handbrake = BuildHandbrake(group, ui, parts.options.gearLever);

  auto* keys = holder->AddComponent<game::KeyboardDriving>();
  keys->gas = gas->gameObject();
  keys->brake = brake->gameObject();
  keys->left = arrows.left->gameObject();
  keys->right = arrows.right->gameObject();
  keys->handbrake = handbrake->gameObject();

  BuildDrivingBars(parts, controls);
  if (parts.options.gearLever) {
    TimedReadouts readouts = BuildTimedReadouts(controls);
    parts.hud.timeText = readouts.timeText;
    parts.hud.timeCard = readouts.timeCard;
    parts.hud.parkRing = readouts.parkRing;
    parts.hud.parkRingFill = readouts.parkRingFill;
  }
  auto* shortcuts = holder->AddComponent<DrivingShortcuts>();
  shortcuts->controls = ui;
  shortcuts->forward = forward;
  shortcuts->reverse = reverse;
  shortcuts->horn = parts.hud.hornButton->gameObject();
  shortcuts->view = parts.hud.viewButton->gameObject();
  holder->SetActive(true);
}

}  // namespace content::level_ui
