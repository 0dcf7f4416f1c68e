#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {
class WheelCollider;
}

namespace game {

// Makes the garage's display car sit at the ride height its wheel colliders' suspension travel
// gives, as the level car would sit at rest: the body rises or drops with the travel (and
// tilts when front and rear differ) while the wheels stay on the floor. The display car has
// no physics; its wheel colliders only carry the settings.
class DisplayStance : public engine::Component {
 public:
  engine::Ref<engine::Transform> body;
  // Front right, front left, rear right, rear left: the wheel mounts, each with its collider.
  std::array<engine::Ref<engine::WheelCollider>, 4> wheels;
  float wheelbase = 2.5f;
  // The travel at which the car stands at its modelled height.
  float modelTravel = 0.24f;

  void Start() override;
  void LateUpdate() override;

  // The rise of the body at the front and rear axle for the colliders' current travels.
  float FrontRise() const;
  float RearRise() const;

 private:
  float Rise(int first) const;
  std::array<float, 4> mountY_{};
  float bodyY_ = 0.0f;
};

}  // namespace game
