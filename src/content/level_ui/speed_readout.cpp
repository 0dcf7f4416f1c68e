#include "content/level_ui/speed_readout.h"

#include <cmath>
#include <string>

#include "engine/core/world.h"

namespace content::level_ui {

void SpeedReadout::Update() {
  if (!vehicle) vehicle = engine::FindFirstObjectByType<engine::VehiclePhysics>();
  const long speed = vehicle ? std::lround(std::fabs(vehicle->speedKmh())) : 0;
  if (speed == shown_ || !text) return;
  shown_ = speed;
  text->text = std::to_string(speed);
}

}  // namespace content::level_ui
