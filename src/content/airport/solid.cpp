/*
 * Makes a child object under a parent, places it by a ground pose in the parent's space and gives
 * it a box collider.
 */
#include "content/airport/solid.h"

#include <utility>

#include "engine/physics/primitive_colliders.h"
#include "game/data/const.h"

namespace content::airport {

engine::GameObject* AddSolid(engine::Transform* parent, std::string name, const parking::GroundPose& pose,
                             const parking::Vector3& size, float lift) {
  engine::GameObject* object = engine::GameObject::Create(std::move(name), parent);
  object->tag = game::Const::OBSTACLE_TAG;
  object->transform()->setLocalPosition(pose.Position());
  object->transform()->setLocalRotation(pose.Rotation());
  auto* box = object->AddComponent<engine::BoxCollider>();
  box->setSize(size);
  // Half the height lifts the box's base to `lift`: size.y 4 and lift 1 put the centre at 3.
  box->setCenter({0, lift + 0.5f * size.y, 0});
  return object;
}

}  // namespace content::airport
