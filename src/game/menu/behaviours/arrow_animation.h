#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace game {

// A guide arrow over the ground: its first child bobs up to local height 1.5 and down again
// every second and turns about up once every 4 s. When the player's car (a collider tagged
// "Player") enters its trigger volume, the arrow removes itself.
class ArrowAnimation : public engine::Component {
 public:
  static constexpr float kBobHeight = 1.5f;
  static constexpr float kBobSeconds = 1.0f;
  static constexpr float kTurnSeconds = 4.0f;

  engine::Ref<engine::Transform> childMesh;  // its first child, taken at start

  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
