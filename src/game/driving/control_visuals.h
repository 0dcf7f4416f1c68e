#pragma once

#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/vehicle/vehicle_audio.h"
#include "engine/vehicle/vehicle_effects.h"

namespace game {

// The driving screen's five light and horn buttons: headlights, left and right indicator, hazard
// lights and horn. It works on the first car in the scene: the light objects of its
// VehicleEffects and the horn and indicator sources of its VehicleAudio. Each button's icon (the
// third Image under the button, inactive ones included, in hierarchy order) shows the state:
// light blue for headlights on, green for a blinking indicator, red for blinking hazard lights,
// white for off.
//
// The signals form one state machine (off, left, right, hazard): each button goes from any state
// to its own, or from its own back to off, and every change first stops the running blink and
// its sound, so only one signal ever blinks. The blink itself runs here, as a routine that
// toggles the light objects every signalDelay seconds, lit at once; the VehicleEffects' own
// signal stays off so that the two never fight over the indicator objects. The headlights are
// independent of the signals.
class ControlVisuals : public engine::Component {
 public:
  static constexpr int kIconIndex = 2;
  static constexpr engine::Color lightBlue = engine::Color::FromBytes(0, 200, 255, 255);
  static constexpr engine::Color kSignalGreen{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr engine::Color kHazardRed{1.0f, 0.0f, 0.0f, 1.0f};
  static constexpr engine::Color kOff = engine::Color::White();

  engine::Ref<engine::ui::Button> headlightButton, signalRightButton, signalLeftButton, signalAllButton, hornButton;
  engine::Ref<engine::VehicleAudio> vehicleAudio;
  float signalDelay = 0.4f;  // half a blink period, seconds
  engine::Ref<engine::GameObject> headlight, rightSignal, leftSignal;
  engine::Ref<engine::ui::Image> headlightImg, signalRightImg, signalLeftImg, signalAllImg;
  bool isHeadlight = false;
  bool buttonPressedRight = false, buttonPressedLeft = false, buttonPressedAll = false;

  // The icon of a button: its third Image, inactive ones included, in hierarchy order; null when
  // it has fewer.
  static engine::ui::Image* IconOf(const engine::ui::Button* button);

  void Headlight();
  void SignalLeft();
  void SignalRight();
  void Hazard();
  void Horn();
  // Silences the indicator, stops the blink, hides both indicators and whitens the three signal
  // icons. The headlights are left alone.
  void StopSignals();

  // Blinks one light with its icon (green while lit) until stopped; the flag is only set.
  engine::Coroutine LightBlink(engine::Ref<engine::GameObject> lightObj, engine::Ref<engine::ui::Image> img, bool blink);
  // Blinks both lights together, following the first, with the icon red while lit.
  engine::Coroutine LightBlinkAll(engine::Ref<engine::GameObject> left, engine::Ref<engine::GameObject> right,
                                  engine::Ref<engine::ui::Image> img, bool blink);

  void Start() override;
  void OnDestroy() override;

 private:
  // Starts the indicator sound and the blink of a signal that has just been switched on.
  void StartSignal(engine::Coroutine blink);
};

}  // namespace game
