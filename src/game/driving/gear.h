#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace game {

// The gear lever of the timed parking scene: a slider of whole numbers 0 to 3 (park, reverse,
// neutral, drive) with one image per position. ChangedValue, bound to the slider's value-changed
// event, sets GameUI's gear, plays the lever sound (the clip of the audio source on this object)
// and paints the chosen position's image yellow, the others white. Start binds it to `slider`.
class Gear : public engine::Component {
 public:
  std::array<engine::Ref<engine::ui::Image>, 4> gearImgs;
  engine::Ref<engine::ui::Slider> slider;

  static int GearOf(float sliderValue);
  static engine::Color Selected() { return engine::Color::FromBytes(241, 196, 15, 255); }

  void ChangedValue(float value);
  void Start() override;
};

}  // namespace game
