// The target bay's outline with the real drivable car standing in it, for each kind of bay: the
// car counts as within the lines only when no part of it reaches more than 10 cm past the inner
// edge of a line, while the triggers (any overlap counts) take it in every one of these poses.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "content/car/car_dimensions.h"
#include "content/car/drivable_car.h"
#include "content/parking/layout_probe.h"
#include "content/parking/target_bay.h"
#include "engine/core/prefab.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/headless_harness.h"
#include "game/levels/bay_triggers.h"

namespace content::parking {
namespace {

using engine::GameObject;

struct BayKind {
  const char* name;
  TargetBay bay;
};

const BayKind kBays[] = {
    {"Forward", {{2.0f, 5.0f, 30.0f}, 3.0f, 5.5f, false}},
    {"Reverse", {{-4.0f, 1.0f, 270.0f}, 2.7f, 5.2f, true}},
    {"Parallel", {{0.0f, -6.0f, 90.0f}, 2.3f, 7.2f, true}},
};

// Where the car stands in the bay's own axes. Across: a share of the room between the car's
// side and the inner edge of the right line (1: the side on that edge, -1: on the left line's),
// plus metres past it; along, the same towards the bay's front end; and turned.
struct Pose {
  const char* name;
  float shareAcross, pastAcross;
  float shareAlong, pastAlong;
  float turn;  // degrees
  bool inside;
};

constexpr float kHalfLine = 0.1f;  // half the painted line

const Pose kPoses[] = {
    {"Centred", 0, 0, 0, 0, 0, true},
    {"AgainstTheRightLine", 1, 0, 0, 0, 0, true},
    {"AgainstTheLeftLine", -1, 0, 0, 0, 0, true},
    {"AgainstTheFrontEnd", 0, 0, 1, 0, 0, true},
    {"AgainstTheBackEnd", 0, 0, -1, 0, 0, true},
    {"SlightlyAskew", 0, 0, 0, 0, 2, true},
    {"OverTheRightLineWithinTolerance", 1, 0.08f, 0, 0, 0, true},
    {"AcrossTheRightLine", 1, 0.15f, 0, 0, 0, false},
    {"AcrossTheLeftLine", -1, -0.15f, 0, 0, 0, false},
    {"CentreOnTheRightLine", 1, 0.8f, 0, 0, 0, false},
    {"CentreOnTheLeftLine", -1, -0.8f, 0, 0, 0, false},
    {"AngledAcrossAFrontCorner", 1, 0, 1, 0, 12, false},
    {"AngledAcrossABackCorner", -1, 0, -1, 0, 12, false},
    {"OverTheBackEnd", 0, 0, -1, -0.15f, 0, false},
};

struct OutlineCase {
  BayKind kind;
  Pose pose;
};

void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.kind.name << "/" << c.pose.name; }

class BayOutlineTest : public ::testing::TestWithParam<OutlineCase> {
 protected:
  void SetUp() override { harness = std::make_unique<engine::HeadlessHarness>(); }
  void TearDown() override { harness.reset(); }

  // The car's middle for the pose.
  static GroundPose CarPose(const TargetBay& bay, const Pose& pose) {
    const float roomAcross = 0.5f * bay.width - kHalfLine - 0.5f * car::dims::kWidth;
    const float roomAlong = 0.5f * bay.length - kHalfLine - 0.5f * car::dims::kLength;
    return bay.pose.Moved(pose.shareAcross * roomAcross + pose.pastAcross, pose.shareAlong * roomAlong + pose.pastAlong,
                          pose.turn);
  }

  std::unique_ptr<engine::HeadlessHarness> harness;
};

TEST_P(BayOutlineTest, HoldsTheCarOnlyWithinTheLines) {
  const TargetBay& bay = GetParam().kind.bay;
  const Pose& pose = GetParam().pose;
  GameObject* root = BuildTargetBay(bay, nullptr);
  const GroundPose at = CarPose(bay, pose);
  GameObject* car = engine::Instantiate(car::DrivableCarPrefab(), at.Position(), at.Rotation());
  const auto* body = car->GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);

  EXPECT_EQ(game::CarWithinBayLines(root, body), pose.inside) << "overhang "
                                                              << root->GetComponentInChildren<game::BayOutline>()->Overhang(*body);

  // The triggers alone cannot tell: the car overlaps both in every one of these poses.
  BayTriggerRects triggers = TriggerRects(bay);
  GroundRect plan = RectAt(at, car::dims::kWidth, car::dims::kLength);
  EXPECT_TRUE(Overlaps(plan, triggers.front) && Overlaps(plan, triggers.back));
}

std::vector<OutlineCase> AllCases() {
  std::vector<OutlineCase> cases;
  for (const BayKind& kind : kBays) {
    for (const Pose& pose : kPoses) cases.push_back({kind, pose});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(BayKinds, BayOutlineTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<OutlineCase>& info) {
                           return std::string(info.param.kind.name) + "_" + info.param.pose.name;
                         });

}  // namespace
}  // namespace content::parking
