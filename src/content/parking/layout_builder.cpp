#include "content/parking/layout_builder.h"

#include <string>

#include "content/parking/guide_arrows.h"
#include "content/parking/markings.h"
#include "content/parking/props.h"
#include "content/parking/target_bay.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "game/levels/car_position.h"
#include "game/levels/generate_random_cars.h"

namespace content::parking {

engine::GameObject* PosedChild(engine::Transform* parent, std::string name, const GroundPose& pose) {
  engine::GameObject* object = engine::GameObject::Create(std::move(name), parent);
  object->transform()->setLocalPosition(pose.Position());
  object->transform()->setLocalRotation(pose.Rotation());
  return object;
}

namespace {

void BuildParkedCars(const Layout& layout, const std::shared_ptr<const game::ParkedCarData>& parkedCars,
                     engine::Transform* parent) {
  engine::GameObject* filler = PosedChild(parent, "ParkedCars");
  auto* generator = filler->AddComponent<game::GenerateRandomCars>();
  generator->carData = parkedCars;
  for (std::size_t i = 0; i < layout.spots.size(); ++i) {
    engine::GameObject* spot = PosedChild(filler->transform(), "Spot" + std::to_string(i + 1), layout.spots[i].pose);
    generator->carPositions.emplace_back(spot->transform());
  }
  if (layout.parked.empty()) return;
  if (!parkedCars || parkedCars->cars.empty()) {
    engine::Log::Warning("parking layout {}: no parked-car templates, its {} parked cars are left out", layout.name,
                         layout.parked.size());
    return;
  }
  engine::GameObject* scenery = PosedChild(parent, "SceneryCars");
  // Templates in turn from an offset taken from the layout's name, so neighbouring levels differ.
  std::size_t offset = 0;
  for (char c : layout.name) offset = offset * 31 + static_cast<unsigned char>(c);
  for (std::size_t i = 0; i < layout.parked.size(); ++i) {
    const engine::Prefab& prefab = parkedCars->cars[(offset + i * 3) % parkedCars->cars.size()];
    engine::GameObject* car = engine::Instantiate(prefab, scenery->transform());
    if (!car) continue;
    car->transform()->setLocalPosition(layout.parked[i].pose.Position());
    car->transform()->setLocalRotation(layout.parked[i].pose.Rotation());
  }
}

void BuildObstacles(const Layout& layout, engine::Transform* root) {
  engine::GameObject* obstacles = PosedChild(root, "Obstacles");
  for (const Prop& prop : layout.props) BuildProp(prop, obstacles->transform());
}

}  // namespace

engine::GameObject* BuildLayout(const Layout& layout, const std::shared_ptr<const game::ParkedCarData>& parkedCars,
                                engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create(layout.name, parent);
  PosedChild(root->transform(), "CarPosition", layout.start)->AddComponent<game::CarPosition>();
  BuildMarkings(layout, root->transform());
  BuildTargetBay(layout.target, root->transform());
  BuildParkedCars(layout, parkedCars, root->transform());
  BuildObstacles(layout, root->transform());
  BuildGuideArrows(layout, root->transform());
  return root;
}

void BuildLayoutSurroundings(const Layout& layout, const std::shared_ptr<const game::ParkedCarData>& parkedCars,
                             engine::Transform* root) {
  BuildMarkings(layout, root);
  BuildParkedCars(layout, parkedCars, root);
  BuildObstacles(layout, root);
}

}  // namespace content::parking
