#include "game/levels/level_test_world.h"

#include <map>
#include <utility>

#include "engine/audio/audio_service.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/platform/analytics.h"
#include "engine/platform/data_directory.h"
#include "engine/platform/localization.h"
#include "engine/platform/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/vehicle/vehicle_audio.h"
#include "engine/vehicle/vehicle_physics.h"
#include "game/data/scene_numbers.h"
#include "game/levels/bay_triggers.h"
#include "game/levels/car_position.h"
#include "game/levels/finish_position.h"
#include "game/progression/skill_pop.h"

namespace game {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using engine::ui::RectTransform;

void LevelTestWorld::SetUp() {
  engine::DataDirectory::Set(scratch.Path());
  engine::Preferences::SetDirectory(scratch.Path());
  engine::Analytics::SetDirectory(scratch.Path());
  SaveManager::SetStoreDirectory(scratch.Path());
  culture_ = std::make_unique<engine::ScopedCulture>(engine::Culture::English());
  harness = std::make_unique<engine::HeadlessHarness>(kFrame);
  std::map<std::string, std::string, std::less<>> english;
  for (const char* key : {"beginner", "amateur", "newskillunlock", "lastskillunlock"}) {
    english[key] = std::string("EN ") + key;
  }
  engine::Localization::Instance()->SetTexts("English", english);
}

void LevelTestWorld::TearDown() {
  harness.reset();
  engine::SceneManager::ClearRegistry();
  engine::AudioService::Instance().SetGlobalPause(false);
  culture_.reset();
  SaveManager::SetStoreDirectory({});
  engine::Analytics::SetDirectory({});
  engine::Preferences::SetDirectory({});
  engine::DataDirectory::Set({});
}

SaveManager* LevelTestWorld::NewSave(int selectedLevel, int unlockedParking) {
  auto* save = GameObject::Create("SaveManager")->AddComponent<SaveManager>();
  save->selectedLevel = selectedLevel;
  save->UnlockedParking(unlockedParking);
  return save;
}

engine::BoxCollider* Box(const std::string& name, Transform* parent, const Vector3& position, const Vector3& size) {
  GameObject* object = GameObject::Create(name, parent);
  object->transform()->setLocalPosition(position);
  auto* box = object->AddComponent<engine::BoxCollider>();
  box->setSize(size);
  return box;
}

namespace {

template <class T>
void Marker(const std::string& name, Transform* parent, const Vector3& position) {
  GameObject* object = GameObject::Create(name, parent);
  object->transform()->setLocalPosition(position);
  object->AddComponent<T>();
}

}  // namespace

engine::Prefab LevelTestWorld::Layout(int k) {
  return [k](Transform* parent) {
    GameObject* root = GameObject::Create("layout " + std::to_string(k), parent);
    Transform* layout = root->transform();
    Marker<CarPosition>("start", layout, {0, 0, 0});
    engine::BoxCollider* back = Box("bay back", layout, {0, 0, 9}, {3, 2, 0.6f});
    back->setIsTrigger(true);
    back->gameObject()->AddComponent<TriggerBack>();
    engine::BoxCollider* front = Box("bay front", layout, {0, 0, 11}, {3, 2, 0.6f});
    front->setIsTrigger(true);
    front->gameObject()->AddComponent<TriggerFront>();
    Box("obstacle", layout, {4, 0, 0}, {1, 2, 3})->gameObject()->tag = "engel";
    Box("wall", layout, {-4, 0, 0}, {1, 2, 3})->gameObject()->tag = "wall";
    Marker<FinishPosition>("finish a", layout, {0, 0, 20});
    Marker<FinishPosition>("finish b", layout, {0, 0, 30});
    return root;
  };
}

std::shared_ptr<LevelData> LevelTestWorld::LevelList(int count) {
  auto data = std::make_shared<LevelData>();
  for (int k = 0; k < count; ++k) data->levels.push_back({"level " + std::to_string(k), 1000 + 100 * k, Layout(k)});
  return data;
}

engine::Prefab LevelTestWorld::TestCar() {
  return [](Transform* parent) {
    GameObject* car = GameObject::Create("PlayerCar", parent);
    car->tag = "Player";
    auto* body = car->AddComponent<engine::Rigidbody>();
    body->setMass(1000.0f);
    body->setUseGravity(false);
    auto* vehicle = car->AddComponent<engine::VehiclePhysics>();
    vehicle->aeroDrag = 0.0f;
    vehicle->aeroDownforce = 0.0f;
    car->AddComponent<CarInput>();
    car->AddComponent<engine::VehicleAudio>();
    engine::BoxCollider* front = Box("front", car->transform(), {0, 0, 1}, {1.6f, 1, 1});
    front->gameObject()->tag = "Player";
    Box("back", car->transform(), {0, 0, -1}, {1.6f, 1, 1})->gameObject()->tag = "Player";
    vehicle->view.lookAt = front->transform();
    vehicle->view.viewDistance = 7.5f;
    return car;
  };
}

std::shared_ptr<PlayerCars> LevelTestWorld::Cars() {
  auto cars = std::make_shared<PlayerCars>();
  cars->cars.push_back(TestCar());
  return cars;
}

std::shared_ptr<SkillData> TestLadder(int parking) {
  auto ladder = std::make_shared<SkillData>();
  ladder->skillLevels.push_back(
      {"first", Enums::LevelTypes::Parking, Enums::LevelTypes::Slalom, parking, 1, 500});
  ladder->skillLevels.push_back(
      {"second", Enums::LevelTypes::Parking, Enums::LevelTypes::Slalom, 100000, 100000, 700});
  return ladder;
}

RectTransform* Element(const std::string& name, Transform* parent, bool active) {
  GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
  object->SetActive(active);
  return static_cast<RectTransform*>(object->transform());
}

engine::ui::Text* Label(const std::string& name, Transform* parent) {
  auto* text = Element(name, parent)->gameObject()->AddComponent<engine::ui::Text>();
  text->text = "-";
  return text;
}

LevelScreens BuildLevelScreens(const std::string& failedName) {
  LevelScreens screens;
  screens.canvas = Element("Canvas", nullptr);
  screens.canvas->gameObject()->AddComponent<engine::ui::Canvas>();
  screens.background = Element("background", screens.canvas, false);
  screens.background->gameObject()->AddComponent<engine::ui::Image>()->color.a = 0.0f;
  screens.pause = Element("pause", screens.canvas, false)->gameObject();
  screens.failed = Element(failedName, screens.canvas, false)->gameObject();
  screens.completed = Element("completed", screens.canvas, false)->gameObject();
  screens.settings = Element("settings", screens.canvas, false)->gameObject();
  screens.controls = Element("controls", screens.canvas)->gameObject();
  screens.controls->AddComponent<ControlUI>();
  return screens;
}

void WireSession(LevelSession& manager, const LevelScreens& screens, std::shared_ptr<PlayerCars> cars,
                 std::shared_ptr<SkillData> ladder) {
  manager.playerCars = std::move(cars);
  manager.skillData = std::move(ladder);
  manager.skillPop = [](Transform* parent) { return GameObject::CreateWith<RectTransform>("SkillPop", parent); };
  manager.background = screens.background;
  manager.pause = screens.pause;
  manager.settings = screens.settings;
  manager.completed = screens.completed;
  manager.controlCanvas = screens.controls;
}

// ---- the parking scene ----------------------------------------------------------------------

void ParkingTest::SetUp() {
  LevelTestWorld::SetUp();
  ladder = TestLadder(1000);
  engine::SceneManager::Register(SceneNumbers::kMenu, "menu", [] { GameObject::Create("menu"); });
  engine::SceneManager::Register(SceneNumbers::kParking, "parking", [this] {
    RectTransform* canvas = Element("Canvas", nullptr);
    canvas->gameObject()->AddComponent<engine::ui::Canvas>();
    background = Element("background", canvas, false);
    background->gameObject()->AddComponent<engine::ui::Image>()->color.a = 0.0f;
    pausePanel = Element("pause", canvas, false)->gameObject();
    gameOverPanel = Element("gameOver", canvas, false)->gameObject();
    completedPanel = Element("completed", canvas, false)->gameObject();
    settingsPanel = Element("settings", canvas, false)->gameObject();
    controls = Element("controls", canvas)->gameObject();
    controls->AddComponent<ControlUI>();
    earningText = Label("earning", completedPanel->transform());
    bonusText = Label("bonus", completedPanel->transform());
    totalText = Label("total", completedPanel->transform());
    rankText = Label("rank", completedPanel->transform());

    auto* m = GameObject::Create("GameManagerParking")->AddComponent<GameManagerParking>();
    m->levelData = LevelList(levelCount);
    m->playerCars = Cars();
    m->skillData = ladder;
    m->skillPop = [this](Transform* parent) {
      ++popCopies;
      GameObject* pop = GameObject::CreateWith<RectTransform>("SkillPop", parent);
      pop->AddComponent<SkillPop>();
      return pop;
    };
    m->background = background;
    m->pause = pausePanel;
    m->gameOver = gameOverPanel;
    m->completed = completedPanel;
    m->settings = settingsPanel;
    m->controlCanvas = controls;
    m->parkingEarningText = earningText;
    m->bonusText = bonusText;
    m->totalText = totalText;
    m->skillLevelText = rankText;
    if (adjust) adjust(*m);
  });
}

GameManagerParking* ParkingTest::StartLevel() {
  engine::SceneManager::LoadScene(SceneNumbers::kParking);
  Frames(1);
  EXPECT_NE(manager(), nullptr);
  return manager();
}

void ParkingTest::DriveTo(float z, float speed, float arriveSpeed) {
  car()->setVelocity({0, 0, speed});
  for (int frame = 0; car()->position().z < z; ++frame) {
    ASSERT_LT(frame, 1000) << "the car never reached z " << z;
    Frames(1);
    ASSERT_FALSE(manager()->isGameEnded) << "the level ended on the way, at z " << car()->position().z;
  }
  car()->setVelocity({0, 0, arriveSpeed});
}

void ParkingTest::PlaceCarAt(float z, float x) {
  car()->transform()->setPosition({x, 0, z});
  car()->setVelocity({0, 0, 0});
}

void ParkingTest::Park() {
  DriveTo(kBayCentre);
  Frames(1);
  ASSERT_TRUE(manager()->isGameEnded) << "the car did not park";
}

}  // namespace game
