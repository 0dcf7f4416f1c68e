// The two horn buttons: the control canvas's restarts a sounding horn, the lights row's lets it
// play on and sounds another over it.

#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/audio_service.h"
#include "engine/core/game_object.h"
#include "game/driving/car_visuals_test_world.h"
#include "game/driving/control_ui.h"
#include "game/driving/control_visuals.h"

namespace game {
namespace {

class HornTest : public CarVisualsTest {
 protected:
  std::size_t Sounding() { return engine::AudioService::Instance().OneShotCount(audio->horn->sourceId()); }
};

TEST_F(HornTest, TheControlsRestartASoundingHornAndTheLightsRowSoundsAnotherOverIt) {
  struct Case {
    const char* name;
    std::function<void(engine::VehicleAudio*)> press;
    std::size_t soundingAfterTwoPresses;
  } const cases[] = {
      {"control canvas",
       [](engine::VehicleAudio* audio) {
         auto* ui = engine::GameObject::Create("ControlUI")->AddComponent<ControlUI>();
         ui->vehicleAudio = audio;
         ui->Horn();
       },
       1},
      {"lights row",
       [](engine::VehicleAudio* audio) {
         auto* visuals = engine::GameObject::Create("ControlVisuals")->AddComponent<ControlVisuals>();
         visuals->vehicleAudio = audio;
         visuals->Horn();
       },
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.press(audio);
    EXPECT_EQ(Sounding(), 1u);
    harness->Seconds(0.3f);  // the one-second horn still sounds
    c.press(audio);
    EXPECT_EQ(Sounding(), c.soundingAfterTwoPresses);
    audio->horn->Stop();  // silence before the next case
    ASSERT_EQ(Sounding(), 0u);
  }
}

}  // namespace
}  // namespace game
