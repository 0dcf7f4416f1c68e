#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace content::timed_parking {

// The finish marker of the timed parking scene, standing on the bay being worked on (the spawner
// moves it from bay to bay): a glowing frame and fill the size of a timed bay on the asphalt,
// whose fill (the first renderer under the marker, which the timed parking manager tints green
// once the car stands in the bay) is its face, and a floating chevron over the bay that bobs and
// turns so it is seen from anywhere on the lot.
engine::GameObject* BuildFinishMarker(engine::Transform* parent = nullptr);

// Bobs and turns the chevron.
class MarkerBob : public engine::Component {
 public:
  static constexpr float kHeight = 3.0f;       // above the asphalt
  static constexpr float kBob = 0.25f;         // up and down
  static constexpr float kBobSpeed = 2.2f;     // radians per second
  static constexpr float kTurnSpeed = 70.0f;   // degrees per second

  void Update() override;
};

}  // namespace content::timed_parking
