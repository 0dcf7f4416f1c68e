#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/driving/car_visuals_test_world.h"
#include "game/driving/control_ui.h"

namespace game {
namespace {

using engine::GameObject;

// The control canvas finds the car, its sounds, its light objects and its adapter by themselves.
class ControlCanvasCarTest : public CarVisualsTest {};

TEST_F(ControlCanvasCarTest, ControlUiTakesTheFirstCarAndDrivesItsLights) {
  auto* ui = GameObject::Create("ControlUI")->AddComponent<ControlUI>();
  Frames();
  EXPECT_EQ(ui->targetCar.get(), vehicle);
  EXPECT_EQ(ui->vehicleAudio.get(), audio);
  EXPECT_EQ(ui->vehicleVisuals.get(), effects);
  EXPECT_EQ(ui->vehicleInput.get(), car);
  EXPECT_EQ(ui->reverse.get(), effects->reverseLights.get());
  EXPECT_EQ(ui->stop.get(), effects->brakeLights.get());
  ui->GearD();
  EXPECT_TRUE(Shown(effects->reverseLights));
  ui->Brake();
  EXPECT_TRUE(Shown(effects->brakeLights));
  // The car stands still with no pedal on the vehicle yet: the lamps stay as the canvas set them.
  Frames();
  EXPECT_TRUE(Shown(effects->reverseLights));
  EXPECT_TRUE(Shown(effects->brakeLights));
}

TEST_F(ControlCanvasCarTest, LightsSetByTheSceneAreKept) {
  auto* ui = GameObject::Create("ControlUI")->AddComponent<ControlUI>();
  engine::Ref<GameObject> ownReverse = GameObject::Create("OwnReverse");
  ui->reverse = ownReverse;
  Frames();
  EXPECT_EQ(ui->reverse.get(), ownReverse.get());
  EXPECT_EQ(ui->stop.get(), effects->brakeLights.get());
}

TEST_F(ControlCanvasCarTest, HornSoundsOnTheCarsHornSource) {
  int adapterHorns = 0;
  car->horn = [&adapterHorns] { ++adapterHorns; };
  auto* ui = GameObject::Create("ControlUI")->AddComponent<ControlUI>();
  Frames();
  ui->Horn();
  EXPECT_TRUE(audio->horn->isPlaying());
  Frames(10);
  ui->Horn();  // pressed again while it sounds
  EXPECT_TRUE(audio->horn->isPlaying());
  EXPECT_EQ(adapterHorns, 0);
}

}  // namespace
}  // namespace game
