/*
 * Builds the timed parking scene by hand for headless tests and moves a car through its bays.
 * SetUp only registers the scene builders; StartLevel loads the scene, and the builder then
 * creates the objects and fills the fixture's pointers. A test therefore sets levelCount and
 * adjust before StartLevel, and uses ui, ring and the other pointers only after it. PlaceCarAt,
 * ParkIn and SecondsUntilBayDone work on the live manager, so they need a started level too.
 */
#include "game/levels/timed_parking_test_world.h"

#include <string>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/scene/material.h"
#include "engine/ui/canvas.h"
#include "game/data/scene_numbers.h"
#include "game/levels/bay_triggers.h"
#include "game/levels/car_position.h"
#include "game/levels/finish_position.h"

namespace game {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using engine::ui::RectTransform;

namespace {

template <class T>
void Trigger(const std::string& name, Transform* bay, float z) {
  // At 0.6 deep the volume is shorter than the 1.0 gap between the car's two boxes, so one volume
  // cannot hold both boxes at once as the car drives through.
  engine::BoxCollider* box = Box(name, bay, {0, 0, z}, {3, 2, 0.6f});
  box->setIsTrigger(true);
  box->gameObject()->AddComponent<T>();
}

}  // namespace

engine::Prefab TimedParkingTest::TimedLayout(int k) {
  // k is captured by value, because the prefab is run long after this call has returned.
  return [k](Transform* parent) {
    GameObject* root = GameObject::Create("timed layout " + std::to_string(k), parent);
    GameObject::Create("start", root->transform())->AddComponent<CarPosition>();
    for (int i = 0; i < 3; ++i) {
      GameObject* bay = GameObject::Create("bay " + std::to_string(i), root->transform());
      // The triggers are children of the bay, so their offsets add to this: bay 1 at z 20 has its
      // back volume centred at 19 and its front one at 21.
      bay->transform()->setLocalPosition({0, 0, kBayZ[i]});
      bay->AddComponent<FinishPosition>();
      Trigger<TriggerBack>("back", bay->transform(), -1.0f);
      Trigger<TriggerFront>("front", bay->transform(), 1.0f);
      auto* lines = GameObject::Create("lines", bay->transform())->AddComponent<BayOutline>();
      lines->halfWidth = 1.2f;
      lines->halfLength = 2.0f;
    }
    Box("obstacle", root->transform(), {4, 0, 0}, {1, 2, 3})->gameObject()->tag = "engel";
    return root;
  };
}

std::shared_ptr<LevelDataTimed> TimedParkingTest::TimedList(int count) {
  auto data = std::make_shared<LevelDataTimed>();
  for (int k = 0; k < count; ++k) {
    // The bonus comes before the payment: entry 2 has a bonus of 200 and pays 502, and entry 0 has
    // no bonus.
    data->levels.push_back({"timed " + std::to_string(k), 100 * k, 500 + k, kLevelTime, TimedLayout(k)});
  }
  return data;
}

void TimedParkingTest::SetUp() {
  LevelTestWorld::SetUp();
  engine::SceneManager::Register(SceneNumbers::kMenu, "menu", [] { GameObject::Create("menu"); });
  // The builder reads levelCount and adjust through `this` when it runs, not when it is
  // registered.
  engine::SceneManager::Register(kScene, "timed parking", [this] {
    screens = BuildLevelScreens("missionFailed");
    RectTransform* canvas = screens.canvas;
    ui = screens.controls->AddComponent<GameUI>();
    ui->missionFailed = screens.failed;
    ui->completed = screens.completed;
    ui->pause = screens.pause;
    ui->controlCanvas = screens.controls;
    ui->background = screens.background;
    ui->pArrow = Element("pArrow", canvas, false)->gameObject();
    RectTransform* parkRing = Element("pImgObject", canvas, false);
    ring = parkRing->gameObject()->AddComponent<engine::ui::Image>();
    ui->pImgObject = parkRing->gameObject();
    ui->pImage = ring;
    RectTransform* clock = Element("timeImage", canvas);
    clockCard = clock->gameObject()->AddComponent<engine::ui::Image>();
    ui->timeImageRect = clock;
    timeText = Label("time", clock);
    ui->timeText = timeText;
    money = Label("money", screens.completed->transform());
    bonus = Label("bonus", screens.completed->transform());
    total = Label("total", screens.completed->transform());
    ui->completeMoney = money;
    ui->completeBonus = bonus;
    ui->completeTotal = total;
    RectTransform* prompt = Element("goOn", canvas, false);
    prompt->gameObject()->AddComponent<engine::ui::Image>();
    Element("ring", prompt)->gameObject()->AddComponent<engine::ui::Image>();
    goOn = prompt->gameObject()->AddComponent<GoOn>();
    ui->goOn = prompt->gameObject();

    finish = GameObject::Create("finish");
    finishFace = GameObject::Create("face", finish->transform())->AddComponent<engine::MeshRenderer>();
    // A new material for each scene build, so a tint written to it cannot carry over into another
    // test.
    finishFace->setSharedMaterial(std::make_shared<engine::Material>("unlit"));

    auto* spawner = GameObject::Create("InstantiateManager")->AddComponent<InstantiateManager>();
    spawner->levelData = TimedList(levelCount);
    spawner->playerCars = Cars();
    spawner->finish = finish;

    auto* m = GameObject::Create("GameManager")->AddComponent<GameManager>();
    // Rank 0 asks for 1000 parking levels, which keeps promotions out of these tests.
    WireSession(*m, screens, Cars(), TestLadder(1000));
    // Runs after the wiring, so a test can override anything set above.
    if (adjust) adjust(*m, *ui);
  });
}

GameManager* TimedParkingTest::StartLevel() {
  engine::SceneManager::LoadScene(kScene);
  Frames(2);  // the frame at whose end the scene becomes active, then its first
  // gtest's ASSERT macros cannot be used in a function that returns a value, so a missing manager
  // is reported here and null is returned.
  EXPECT_NE(manager(), nullptr);
  return manager();
}

void TimedParkingTest::PlaceCarAt(float z, float x) {
  car()->transform()->setPosition({x, 0, z});
  car()->setVelocity({0, 0, 0});
  // A frame of 1/30 s is longer than a physics step of 0.02 s, so at least one step sees the car
  // at its new place.
  Frames(1);
}

void TimedParkingTest::ParkIn(int bay) {
  PlaceCarAt(kBayZ[bay]);
  // The lever moves after the frame, so the manager first sees the parked car in park on the next
  // frame the caller runs. `bay` indexes kBayZ and must be 0 to 2.
  ui->SetGear(GameUI::kPark);
}

float TimedParkingTest::SecondsUntilBayDone(int bay, float seconds) {
  float waited = 0.0f;
  // Also stops when the level ends or time runs out, so the caller must check which it was. The
  // result counts whole frames, 45 of them giving 1.5 s, and is 0 if the bay was already done.
  while (manager()->currentFinishIndex <= bay && !manager()->isGameEnded && waited < seconds) {
    Frames(1);
    waited += kFrame;
  }
  return waited;
}

}  // namespace game
