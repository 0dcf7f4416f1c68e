// The guide arrows along each parking layout's route: every layout with a route longer than a
// few car lengths has them, and a car driven along the route takes every one of them, in order,
// while a parked car or an obstacle touching one leaves it standing.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <memory>
#include <string>
#include <vector>

#include "content/car/drivable_car.h"
#include "content/parking/guide_arrows.h"
#include "content/parking/layout_builder.h"
#include "content/parking/layout_catalogue.h"
#include "content/parking/route.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/headless_harness.h"
#include "game/data/const.h"
#include "game/menu/behaviours/arrow_animation.h"

namespace content::parking {
namespace {

class GuideArrowsTest : public testing::TestWithParam<int> {
 protected:
  void SetUp() override { harness = std::make_unique<engine::HeadlessHarness>(); }
  void TearDown() override { harness.reset(); }
  const Layout& layout() const { return ParkingLayouts().at(static_cast<std::size_t>(GetParam())); }
  std::unique_ptr<engine::HeadlessHarness> harness;
};

TEST_P(GuideArrowsTest, ACarDrivenAlongTheRouteTakesEveryArrowInTurn) {
  const SampledRoute route = SampleRoute(layout().start, layout().route, layout().target.pose, 0.25f);
  ASSERT_TRUE(route.error.empty()) << route.error;
  float length = 0;
  for (std::size_t i = 1; i < route.samples.size(); ++i) {
    length += glm::distance(route.samples[i].car.Point(), route.samples[i - 1].car.Point());
  }
  engine::GameObject* root = BuildLayout(layout(), car::DefaultParkedCars(), nullptr);
  engine::Transform* arrows = root->transform()->Find("GuideArrows");
  ASSERT_NE(arrows, nullptr);
  std::vector<engine::Ref<engine::GameObject>> standing;
  for (int i = 0; i < arrows->childCount(); ++i) standing.emplace_back(arrows->GetChild(i)->gameObject());
  if (length > kArrowClearStart + kArrowClearEnd + 2.0f) {
    EXPECT_FALSE(standing.empty()) << length << " m of route without an arrow";
  }
  for (const auto& arrow : standing) EXPECT_NE(arrow->GetComponent<game::ArrowAnimation>(), nullptr);

  // A car-sized body tagged as the player's, moved along the route one sample a step; an
  // obstacle-tagged box standing in the first arrow, which must not take it.
  engine::GameObject* car = engine::GameObject::Create("car");
  car->tag = game::Const::PLAYER_TAG;
  car->transform()->setPosition({0, 0, 500});  // far from every layout until it drives
  auto* body = car->AddComponent<engine::Rigidbody>();
  body->setIsKinematic(true);
  car->AddComponent<engine::BoxCollider>()->setSize({1.8f, 1.4f, 4.2f});
  if (!standing.empty()) {
    engine::GameObject* cone = engine::GameObject::Create("cone");
    cone->tag = game::Const::OBSTACLE_TAG;
    cone->transform()->setPosition(standing.front()->transform()->position() + engine::Vector3(0, 0.5f, 0));
    cone->AddComponent<engine::BoxCollider>()->setSize({0.5f, 1.0f, 0.5f});
    // A body, so that the trigger reports it (two static colliders never meet).
    cone->AddComponent<engine::Rigidbody>()->setIsKinematic(true);
  }
  harness->Seconds(0.2f);
  for (const auto& arrow : standing) EXPECT_TRUE(arrow) << "taken before the car came";

  std::size_t next = 0;  // the first arrow still standing, in route order
  for (const RouteSample& sample : route.samples) {
    body->MovePosition(sample.car.Position(0.7f));
    body->MoveRotation(sample.car.Rotation());
    harness->Frames(1);
    while (next < standing.size() && !standing[next]) ++next;
    for (std::size_t k = next + 1; k < standing.size(); ++k) {
      EXPECT_TRUE(standing[k]) << "arrow " << k + 1 << " went before arrow " << next + 1;
    }
  }
  harness->Seconds(0.2f);
  for (std::size_t k = 0; k < standing.size(); ++k) EXPECT_FALSE(standing[k]) << "arrow " << k + 1 << " left standing";
}

std::string LevelName(const testing::TestParamInfo<int>& info) {
  return ParkingLayouts().at(static_cast<std::size_t>(info.param)).name;
}

INSTANTIATE_TEST_SUITE_P(AllLevels, GuideArrowsTest, testing::Range(0, static_cast<int>(ParkingLayouts().size())),
                         LevelName);

}  // namespace
}  // namespace content::parking
