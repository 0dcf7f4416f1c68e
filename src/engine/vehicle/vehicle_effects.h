#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine {

class VehiclePhysics;

// The car's light objects, switched from the car's inputs every frame: brake lights while the
// brake pedal is pressed, reversing lights while reverse is driven, headlights by
// SetHeadlights, and the indicators blinking while set (lit at once, then changing every
// blinkInterval seconds). The hazard lights blink both indicators together.
class VehicleEffects : public Component {
 public:
  enum class Signal { Off, Left, Right, Hazard };

  Ref<VehiclePhysics> vehicle;  // found on this object on first use when empty
  Ref<GameObject> headlights;
  Ref<GameObject> brakeLights;
  Ref<GameObject> reverseLights;
  Ref<GameObject> leftIndicator;
  Ref<GameObject> rightIndicator;
  float blinkInterval = 0.4f;   // seconds on, then seconds off
  float brakeThreshold = 0.05f; // pedal above which the brake lights are on
  // Reversing: throttle below zero while not still rolling forward faster than this (m/s).
  float reverseSpeed = 0.5f;
  // Whether the brake and reversing lights follow the car's inputs. A driving control canvas
  // that switches them from its own buttons (brake pedal, gear) clears it, so the two never
  // fight over the lamps.
  bool pedalLights = true;

  void SetHeadlights(bool on);
  bool headlightsOn() const { return headlightsOn_; }
  // Starts the given signal (lit at once) or turns signals off; replaces any running signal.
  void SetSignal(Signal signal);
  Signal signal() const { return signal_; }
  // True while the blinking indicators are in their lit half.
  bool indicatorLit() const { return lit_; }

  void Start() override;
  void Update() override;

 private:
  VehiclePhysics* Vehicle();
  void ShowIndicators();

  bool headlightsOn_ = false;
  Signal signal_ = Signal::Off;
  bool lit_ = false;
  float blinkTime_ = 0.0f;  // time since the last change of the blink
};

}  // namespace engine
