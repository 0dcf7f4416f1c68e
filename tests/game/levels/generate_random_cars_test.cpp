#include "game/levels/generate_random_cars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "game/data/save_fixture.h"
#include "game/levels/level_test_world.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

class GenerateRandomCarsTest : public LevelTestWorld {
 protected:
  // Spot i at x = 10 i, turned 10 i degrees; template k builds an object named "parked k".
  GenerateRandomCars* Filler(int spots, int templates) {
    GameObject* layout = GameObject::Create("layout");
    auto* filler = layout->AddComponent<GenerateRandomCars>();
    if (templates >= 0) {
      auto data = std::make_shared<ParkedCarData>();
      for (int k = 0; k < templates; ++k) {
        data->cars.push_back([k](engine::Transform* parent) {
          return GameObject::Create("parked " + std::to_string(k), parent);
        });
      }
      filler->carData = data;
    }
    for (int i = 0; i < spots; ++i) {
      GameObject* spot = GameObject::Create("spot " + std::to_string(i), layout->transform());
      spot->transform()->setPosition(Vector3(10.0f * i, 0, 0));
      spot->transform()->setEulerAngles(Vector3(0, 10.0f * i, 0));
      filler->carPositions.emplace_back(spot->transform());
    }
    return filler;
  }

  // The spot index of every parked car under the layout, from its position.
  static std::vector<int> FilledSpots(const GenerateRandomCars* filler) {
    std::vector<int> spots;
    for (const auto& child : filler->gameObject()->children()) {
      if (child->name.rfind("parked ", 0) != 0) continue;
      const Vector3 p = child->transform()->position();
      const int spot = static_cast<int>(std::lround(p.x / 10.0f));
      EXPECT_NEAR(p.x, 10.0f * spot, 1e-4f);
      EXPECT_NEAR(child->transform()->eulerAngles().y, 10.0f * spot, 1e-3f);
      spots.push_back(spot);
    }
    return spots;
  }
};

TEST_F(GenerateRandomCarsTest, FillsTheFirstTwoToSixSpotsOnItsFirstFrame) {
  std::set<std::size_t> counts;
  std::set<std::string> used;
  for (std::uint32_t seed = 0; seed < 200; ++seed) {
    engine::Random::Seed(seed);
    GenerateRandomCars* filler = Filler(8, 3);
    EXPECT_TRUE(FilledSpots(filler).empty()) << "nothing is placed before the first frame";
    Frames(1);
    const std::vector<int> spots = FilledSpots(filler);
    std::vector<int> expected(spots.size());
    for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<int>(i);
    EXPECT_EQ(spots, expected) << "seed " << seed;
    counts.insert(spots.size());
    for (const auto& child : filler->gameObject()->children()) used.insert(child->name);
    engine::DestroyImmediate(filler->gameObject());
  }
  EXPECT_EQ(counts, (std::set<std::size_t>{2, 3, 4, 5, 6}));
  EXPECT_TRUE(used.count("parked 0") && used.count("parked 1") && used.count("parked 2"));
}

struct BadData {
  const char* name;
  int spots, templates;  // templates -1: no car data at all
};

class GenerateRandomCarsRefusalTest : public GenerateRandomCarsTest,
                                      public ::testing::WithParamInterface<BadData> {};

TEST_P(GenerateRandomCarsRefusalTest, PlacesNothingAndSaysSoOnce) {
  GenerateRandomCars* filler = Filler(GetParam().spots, GetParam().templates);
  LogCapture log;
  Frames(2);
  EXPECT_TRUE(FilledSpots(filler).empty());
  EXPECT_EQ(log.lines.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Limits, GenerateRandomCarsRefusalTest,
                         ::testing::Values(BadData{"FiveSpots", 5, 3}, BadData{"NoTemplates", 6, 0},
                                           BadData{"NoCarData", 6, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
