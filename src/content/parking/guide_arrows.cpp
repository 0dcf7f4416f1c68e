#include "content/parking/guide_arrows.h"

#include <glm/geometric.hpp>

#include <string>

#include "content/parking/parking_materials.h"
#include "content/parking/parking_meshes.h"
#include "content/parking/route.h"
#include "engine/physics/primitive_colliders.h"
#include "game/menu/behaviours/arrow_animation.h"

namespace content::parking {
namespace {

// The arrow's own height over the ground while it bobs (ArrowAnimation lifts it to 1.5).
constexpr float kArrowLow = 0.9f;
// The trigger: wide enough that a car passing along the route goes through it.
constexpr Vector3 kTriggerSize{2.6f, 2.4f, 2.6f};
// How far an arrow stands from every earlier stretch of the route: the trigger's half width and
// the car's half length, with room to spare.
constexpr float kArrowPassedClear = 4.5f;

}  // namespace

std::vector<GroundPose> GuideArrowPlaces(const Layout& layout) {
  const SampledRoute route = SampleRoute(layout.start, layout.route, layout.target.pose, 0.5f);
  std::vector<GroundPose> places;
  if (!route.error.empty() || route.samples.size() < 2) return places;
  // The length driven up to each sample.
  std::vector<float> travelled(route.samples.size(), 0.0f);
  for (std::size_t i = 1; i < route.samples.size(); ++i) {
    travelled[i] = travelled[i - 1] +
                   glm::distance(route.samples[i].car.Point(), route.samples[i - 1].car.Point());
  }
  const float total = travelled.back();
  float last = -1e9f;
  for (std::size_t i = 1; i + 1 < route.samples.size(); ++i) {
    const bool clear = travelled[i] >= kArrowClearStart && total - travelled[i] >= kArrowClearEnd;
    const bool gearChange = route.samples[i].reverse != route.samples[i + 1].reverse;
    if (!clear) continue;
    // Not where the car passed earlier on (a route that doubles back to reverse in): the car
    // would take the arrow before it is the next one to follow.
    bool passedBefore = false;
    for (std::size_t k = 0; k < i && travelled[k] < travelled[i] - kArrowPassedClear; ++k) {
      passedBefore = passedBefore || glm::distance(route.samples[k].car.Point(), route.samples[i].car.Point()) <
                                         kArrowPassedClear;
    }
    if (passedBefore) continue;
    if (gearChange || travelled[i] - last >= kArrowSpacing) {
      places.push_back(route.samples[i].car);
      last = travelled[i];
    }
  }
  return places;
}

engine::GameObject* BuildGuideArrows(const Layout& layout, engine::Transform* parent) {
  const ParkingMaterials& m = ParkingMaterials::Get();
  engine::GameObject* arrows = engine::GameObject::Create("GuideArrows", parent);
  car::MeshBuilder shape(1);
  // A glowing arrow pointing down: a cone under a short shaft.
  shape.Add(0, FrustumY(0.0f, 0.42f, 0.0f, 0.6f, 10));
  shape.Add(0, FrustumY(0.16f, 0.16f, 0.6f, 1.1f, 8));
  const std::shared_ptr<engine::Mesh> mesh = shape.Build("guideArrow");
  int n = 0;
  for (const GroundPose& place : GuideArrowPlaces(layout)) {
    engine::GameObject* arrow = engine::GameObject::Create("Arrow" + std::to_string(++n), arrows->transform());
    arrow->transform()->setLocalPosition(place.Position());
    auto* trigger = arrow->AddComponent<engine::BoxCollider>();
    trigger->setIsTrigger(true);
    trigger->setSize(kTriggerSize);
    trigger->setCenter({0, 0.5f * kTriggerSize.y, 0});
    engine::GameObject* marker = engine::GameObject::Create("Marker", arrow->transform());
    marker->transform()->setLocalPosition({0, kArrowLow, 0});
    Draw(marker, mesh, {m.targetOutline});
    arrow->AddComponent<game::ArrowAnimation>();
  }
  return arrows;
}

}  // namespace content::parking
