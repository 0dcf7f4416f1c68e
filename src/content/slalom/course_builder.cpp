#include "content/slalom/course_builder.h"

#include <string>

#include "content/parking/layout_builder.h"
#include "content/parking/props.h"
#include "content/slalom/gate.h"
#include "game/levels/car_position.h"
#include "game/levels/slalom_manager.h"

namespace content::slalom {
using parking::PosedChild;

engine::GameObject* BuildCourse(const Course& course, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create(course.name, parent);
  PosedChild(root->transform(), "CarPosition", course.start)->AddComponent<game::CarPosition>();
  engine::GameObject* gates = PosedChild(root->transform(), "Gates");
  auto* sequence = gates->AddComponent<game::SlalomManager>();
  for (std::size_t i = 0; i < course.gates.size(); ++i) {
    sequence->flags.emplace_back(BuildGate(course.gates[i], static_cast<int>(i + 1), gates->transform()));
  }
  engine::GameObject* obstacles = PosedChild(root->transform(), "Obstacles");
  for (const Prop& prop : course.props) parking::BuildProp(prop, obstacles->transform());
  return root;
}

}  // namespace content::slalom
