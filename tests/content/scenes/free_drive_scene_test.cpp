// The two free-drive scenes as the game builds them: the manager with the map's markers, the car
// at the map's start, the pickups on the markers, and the floating text when one is collected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/content_test_world.h"
#include "content/menu/scene_config.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "game/levels/game_manager_airport.h"
#include "game/levels/game_manager_free.h"
#include "game/levels/money_add.h"
#include "game/levels/money_pos.h"

namespace content {
namespace {

class FreeDriveSceneTest : public ContentTestWorld {
 protected:
  static std::vector<game::MoneyAdd*> Pickups() {
    std::vector<game::MoneyAdd*> found;
    for (engine::Scene* scene : engine::World::Get().loadedScenes()) {
      for (const auto& root : scene->roots()) {
        if (auto* pickup = root->GetComponent<game::MoneyAdd>()) found.push_back(pickup);
      }
    }
    return found;
  }

  // Loads the map and checks what every visit starts with; then drives the car onto a pickup.
  template <class Map>
  void Visit(int scene) {
    Load(scene);
    Map* map = Map::instance;
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
    engine::Rigidbody* car = map->currentCar->gameObject()->template GetComponentInParent<engine::Rigidbody>();
    ASSERT_NE(car, nullptr);
    EXPECT_LT(glm::distance(car->position(), Map::Rules().start.position), 0.5f);

    ASSERT_TRUE(map->moneyPos);
    const auto markers = map->moneyPos->template GetComponentsInChildren<game::MoneyPos>();
    EXPECT_GE(markers.size(), 20u);
    const std::vector<game::MoneyAdd*> pickups = Pickups();
    EXPECT_GE(static_cast<int>(pickups.size()), Map::Rules().minPickups);
    EXPECT_LE(static_cast<int>(pickups.size()), Map::Rules().maxPickups);
    for (game::MoneyAdd* pickup : pickups) {
      bool onMarker = false;
      for (std::size_t i = 0; i < markers.size() && i < 20; ++i) {
        onMarker = onMarker || glm::distance(pickup->transform()->position(), markers[i]->transform()->position()) < 1e-3f;
      }
      EXPECT_TRUE(onMarker);
    }

    ASSERT_TRUE(map->moneyAnim);
    engine::GameObject* text = Find("LevelCanvas/ControlCanvas/MoneyAnim");
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->activeSelf());
    ASSERT_FALSE(pickups.empty());
    car->transform()->setPosition(pickups.front()->transform()->position() - engine::Vector3(0, 1, 0));
    Frames(2);
    EXPECT_EQ(map->CollectedMoney(), 1);
    EXPECT_FALSE(pickups.front()->gameObject()->activeSelf());
    EXPECT_TRUE(text->activeSelf());
    EXPECT_NE(map->moneyAnim->text.find("+1,000"), std::string::npos) << map->moneyAnim->text;
  }
};

TEST_F(FreeDriveSceneTest, TheAirportStartsItsVisitAndCollects) {
  Visit<game::GameManagerAirport>(SceneConfig::Configured().airport);
}

TEST_F(FreeDriveSceneTest, TheCityStartsItsVisitAndCollects) {
  Visit<game::GameManagerFree>(SceneConfig::Configured().city);
}

}  // namespace
}  // namespace content
