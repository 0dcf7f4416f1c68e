#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace game {

// The gear lever of the timed parking scene: a slider of whole numbers 0 to 3 (park, reverse,
// neutral, drive) with one image per position. ChangedValue, bound to the slider's value-changed
// event, raises OnGearChanged with the chosen gear (the scene's GameUI, game/levels/game_ui.h,
// listens and takes it), plays the lever sound (the clip of the audio source on this object) and
// paints the chosen position's image yellow, the others white. Start binds it to `slider`.
class Gear : public engine::Component {
 public:
  // The four lever positions, as gear values.
  static constexpr int kPark = 0;
  static constexpr int kReverse = 1;
  static constexpr int kNeutral = 2;
  static constexpr int kDrive = 3;

  static inline engine::Event<int> OnGearChanged;

  std::array<engine::Ref<engine::ui::Image>, 4> gearImgs;
  engine::Ref<engine::ui::Slider> slider;

  static int GearOf(float sliderValue);
  static engine::Color Selected() { return engine::Color::FromBytes(241, 196, 15, 255); }

  void ChangedValue(float value);
  void Start() override;
};

}  // namespace game
