#include "content/slalom/course_builder.h"

#include <string>

#include "content/parking/props.h"
#include "content/slalom/gate.h"
#include "game/levels/car_position.h"
#include "game/levels/slalom_manager.h"

namespace content::slalom {
namespace {

engine::GameObject* Child(engine::Transform* parent, std::string name, const GroundPose& pose = {}) {
  engine::GameObject* object = engine::GameObject::Create(std::move(name), parent);
  object->transform()->setLocalPosition(pose.Position());
  object->transform()->setLocalRotation(pose.Rotation());
  return object;
}

}  // namespace

engine::GameObject* BuildCourse(const Course& course, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create(course.name, parent);
  Child(root->transform(), "CarPosition", course.start)->AddComponent<game::CarPosition>();
  engine::GameObject* gates = Child(root->transform(), "Gates");
  auto* sequence = gates->AddComponent<game::SlalomManager>();
  for (std::size_t i = 0; i < course.gates.size(); ++i) {
    sequence->flags.emplace_back(BuildGate(course.gates[i], static_cast<int>(i + 1), gates->transform()));
  }
  engine::GameObject* obstacles = Child(root->transform(), "Obstacles");
  for (const Prop& prop : course.props) parking::BuildProp(prop, obstacles->transform());
  return root;
}

}  // namespace content::slalom
