#include "game/driving/control_visuals.h"

#include <vector>

#include "engine/core/world.h"

namespace game {

namespace {

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void Tint(engine::ui::Image* image, const engine::Color& color) {
  if (image) image->color = color;
}

bool Shown(const engine::GameObject* object) { return object && object->activeSelf(); }

}  // namespace

engine::ui::Image* ControlVisuals::IconOf(const engine::ui::Button* button) {
  if (!button) return nullptr;
  std::vector<engine::ui::Image*> images = button->gameObject()->GetComponentsInChildren<engine::ui::Image>(true);
  return images.size() > kIconIndex ? images[kIconIndex] : nullptr;
}

void ControlVisuals::Start() {
  buttonPressedRight = buttonPressedLeft = buttonPressedAll = false;
  isHeadlight = false;
  vehicleAudio = engine::FindFirstObjectByType<engine::VehicleAudio>();
  if (auto* effects = engine::FindFirstObjectByType<engine::VehicleEffects>()) {
    rightSignal = effects->rightIndicator;
    leftSignal = effects->leftIndicator;
    headlight = effects->headlights;
  }
  headlightImg = IconOf(headlightButton);
  signalRightImg = IconOf(signalRightButton);
  signalLeftImg = IconOf(signalLeftButton);
  signalAllImg = IconOf(signalAllButton);
  if (headlightButton) headlightButton->onClick.Subscribe(this, &ControlVisuals::Headlight);
  if (signalLeftButton) signalLeftButton->onClick.Subscribe(this, &ControlVisuals::SignalLeft);
  if (signalRightButton) signalRightButton->onClick.Subscribe(this, &ControlVisuals::SignalRight);
  if (signalAllButton) signalAllButton->onClick.Subscribe(this, &ControlVisuals::Hazard);
  if (hornButton) hornButton->onClick.Subscribe(this, &ControlVisuals::Horn);
}

void ControlVisuals::OnDestroy() {
  for (engine::ui::Button* button :
       {headlightButton.get(), signalLeftButton.get(), signalRightButton.get(), signalAllButton.get(), hornButton.get()}) {
    if (button) button->onClick.UnsubscribeAll(this);
  }
}

void ControlVisuals::Headlight() {
  isHeadlight = !isHeadlight;
  Show(headlight, isHeadlight);
  Tint(headlightImg, isHeadlight ? lightBlue : kOff);
}

void ControlVisuals::StopSignals() {
  if (vehicleAudio) vehicleAudio->SetIndicator(false);
  StopAllCoroutines();
  Show(leftSignal, false);
  Show(rightSignal, false);
  for (engine::ui::Image* icon : {signalLeftImg.get(), signalRightImg.get(), signalAllImg.get()}) Tint(icon, kOff);
}

void ControlVisuals::StartSignal(engine::Coroutine blink) {
  if (vehicleAudio) vehicleAudio->SetIndicator(true);
  // Held through a hidden control canvas (a pause, a panel): the light blinks on when it is back.
  StartCoroutine(std::move(blink), engine::RoutineLife::HeldWhileInactive);
}

void ControlVisuals::SignalLeft() {
  buttonPressedLeft = !buttonPressedLeft;
  StopSignals();
  buttonPressedRight = buttonPressedAll = false;
  if (buttonPressedLeft) StartSignal(LightBlink(leftSignal, signalLeftImg, false));
}

void ControlVisuals::SignalRight() {
  buttonPressedRight = !buttonPressedRight;
  StopSignals();
  buttonPressedLeft = buttonPressedAll = false;
  if (buttonPressedRight) StartSignal(LightBlink(rightSignal, signalRightImg, false));
}

void ControlVisuals::Hazard() {
  buttonPressedAll = !buttonPressedAll;
  StopSignals();
  buttonPressedRight = buttonPressedLeft = false;
  if (buttonPressedAll) StartSignal(LightBlinkAll(leftSignal, rightSignal, signalAllImg, false));
}

void ControlVisuals::Horn() {
  if (vehicleAudio) vehicleAudio->PlayHorn();
}

engine::Coroutine ControlVisuals::LightBlink(engine::Ref<engine::GameObject> lightObj,
                                             engine::Ref<engine::ui::Image> img, bool blink) {
  blink = true;
  while (blink) {
    const bool lit = !Shown(lightObj);
    Show(lightObj, lit);
    Tint(img, lit ? kSignalGreen : kOff);
    co_await engine::WaitForSeconds(signalDelay);
  }
}

engine::Coroutine ControlVisuals::LightBlinkAll(engine::Ref<engine::GameObject> left,
                                                engine::Ref<engine::GameObject> right,
                                                engine::Ref<engine::ui::Image> img, bool blink) {
  blink = true;
  while (blink) {
    const bool lit = !Shown(left);
    Show(left, lit);
    Show(right, lit);
    Tint(img, lit ? kHazardRed : kOff);
    co_await engine::WaitForSeconds(signalDelay);
  }
}

}  // namespace game
