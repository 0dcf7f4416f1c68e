#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "engine/vehicle/vehicle_physics.h"

namespace content::level_ui {

// The speedometer: writes the speed of the first vehicle in the scene into its text, in whole
// kilometres per hour whichever way the car rolls, and "0" while there is no vehicle.
class SpeedReadout : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> text;
  engine::Ref<engine::VehiclePhysics> vehicle;  // found on the first frame when not set

  void Update() override;

 private:
  long shown_ = -1;
};

}  // namespace content::level_ui
