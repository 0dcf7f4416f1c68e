// The level car puts on the garage's saved look: parts, paint, tint, sticker, grill, plates and
// window text from the car record and the preferences, and its ride height and camber, staying
// sound on the ground at every slider setting.

#include <gmock/gmock.h>

#include <cmath>
#include <string>

#include "content/car/car_look.h"
#include "content/car/car_names.h"
#include "content/car/garage_assets.h"
#include "drivable_test_support.h"
#include "engine/core/log.h"
#include "engine/physics/wheel_collider.h"
#include "engine/platform/preferences.h"
#include "engine/platform/scratch_directory.h"
#include "engine/render/scene/mesh_renderer.h"
#include "game/data/car_data_asset.h"
#include "game/data/save_manager.h"
#include "game/garage/car_label.h"
#include "game/garage/modified_car.h"
#include "game/garage/tiling_offset.h"
#include "game/garage/vehicle_paint.h"

namespace content::car {
namespace {

using engine::Preferences;
using engine::Vector3;

class CarAppearanceTest : public DrivableCarWorld {
 protected:
  void SetUp() override {
    DrivableCarWorld::SetUp();
    Preferences::SetDirectory(scratch.Path());
    game::SaveManager::SetStoreDirectory(scratch.Path());
    auto* save = engine::GameObject::Create("SaveManager")->AddComponent<game::SaveManager>();
    save->carData = std::make_shared<game::CarData>(game::FirstRunCarData());
    record = &save->carData->carDatas[0];
    previous = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
  }
  void TearDown() override {
    engine::Log::SetSink(previous);
    DrivableCarWorld::TearDown();
    game::SaveManager::SetStoreDirectory({});
    Preferences::DeleteAll();
    Preferences::SetDirectory({});
  }

  // Places the car and lets it start.
  game::ModifiedCar* Start() {
    PlaceCar();
    Steps(1);
    return car->GetComponent<game::ModifiedCar>();
  }
  engine::Transform* Named(std::string_view path) const { return car->transform()->Find(path); }
  const engine::Mesh* MeshUnder(std::string_view path) const {
    engine::Transform* mount = Named(path);
    if (!mount || mount->childCount() == 0) return nullptr;
    auto* renderer = mount->GetChild(0)->gameObject()->GetComponent<engine::MeshRenderer>();
    return renderer ? renderer->mesh.get() : nullptr;
  }
  static const engine::Mesh* MeshOf(const engine::Prefab& prefab) {
    return engine::Instantiate(prefab)->GetComponent<engine::MeshRenderer>()->mesh.get();
  }

  ScratchDirectory scratch;
  game::CarDataSlots* record = nullptr;
  std::vector<std::string> warnings;
  engine::Log::Sink previous;
};

TEST_F(CarAppearanceTest, TheCarWearsTheSavedPartsPaintAndTint) {
  const GarageAssets& a = ShippedGarageAssets();
  record->sp = 4;
  record->cc = 3;
  record->rm = 5;
  record->st = 2;
  record->hd = 1;
  record->ex = 3;
  record->wc = 2;
  record->gr = 3;
  Start();
  const std::string spoiler = std::string(names::kBaggage) + "/" + std::string(names::kSpoiler);
  EXPECT_EQ(MeshUnder(spoiler), MeshOf(a.spoilerData.spoilers[4]));
  EXPECT_EQ(MeshUnder(names::kHood), MeshOf(a.hoodData.hoods[1]));
  EXPECT_EQ(MeshUnder(names::kExhaust), MeshOf(a.exhaustData.exhausts[3]));
  auto* look = car->GetComponent<CarLook>();
  EXPECT_EQ(look->paint->color(), a.carColorData.colors[3]);
  EXPECT_EQ(look->window->color(), a.windowColorData.colors[2]);
  // The painted grill takes the paint; the sticker shows texture index - 1.
  auto* grill = Named(names::kGrill)->GetChild(0)->gameObject()->GetComponent<engine::MeshRenderer>();
  EXPECT_EQ(grill->sharedMaterials[0], look->paint);
  EXPECT_TRUE(Named(names::kSticker)->gameObject()->activeSelf());
  EXPECT_EQ(look->sticker->mainTexture(), a.stickerData.stickers[1]);
  // Four rims of the saved design, the left-hand ones turned round, at the fitting scale.
  const engine::Mesh* rim = MeshOf(a.rimData.rims[5]);
  for (std::size_t i = 0; i < 4; ++i) {
    engine::Transform* wheel = vehicle->wheels[i].visual;
    ASSERT_EQ(wheel->childCount(), 2u) << "tyre and rim";
    engine::Transform* fitted = wheel->Find(names::kRim);
    EXPECT_EQ(fitted->gameObject()->GetComponent<engine::MeshRenderer>()->mesh.get(), rim);
    EXPECT_NEAR(fitted->localScale().x, 0.9f, 1e-6f);
    EXPECT_NEAR(fitted->localEulerAngles().y, i % 2 == 0 ? 180.0f : 0.0f, 1e-3f);
  }
  EXPECT_TRUE(warnings.empty());
}

TEST_F(CarAppearanceTest, ANewCarHasNoStickerAndTheFirstOfEveryPart) {
  Start();
  EXPECT_FALSE(Named(names::kSticker)->gameObject()->activeSelf());
  EXPECT_EQ(Named(std::string(names::kBaggage) + "/" + std::string(names::kSpoiler))->GetChild(0)
                ->gameObject()->GetComponent<engine::MeshRenderer>(),
            nullptr)
      << "spoiler 0 adds nothing";
  EXPECT_EQ(car->GetComponent<CarLook>()->paint->color(), ShippedGarageAssets().carColorData.colors[0]);
}

TEST_F(CarAppearanceTest, AnIndexOutsideTheCatalogueShowsPartZeroWithOneWarningAndIsNotWrittenBack) {
  record->rm = 99;
  record->sp = -3;
  const game::CarDataSlots before = *record;
  game::ModifiedCar* look = Start();
  EXPECT_EQ(look->rimIndex(), 0);
  EXPECT_EQ(look->spoilerIndex(), 0);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_THAT(warnings[0], testing::HasSubstr("rim index 99 is not in the catalogue"));
  EXPECT_THAT(warnings[1], testing::HasSubstr("spoiler index -3"));
  EXPECT_EQ(*record, before);
  EXPECT_EQ(vehicle->wheels[0].visual->Find(names::kRim)->gameObject()->GetComponent<engine::MeshRenderer>()->mesh.get(),
            MeshOf(ShippedGarageAssets().rimData.rims[0]));
}

TEST_F(CarAppearanceTest, RideHeightSettingsPickTheSpringAndTrackAsStored) {
  struct Case {
    float front, back;  // stored; negative: absent
    float wantFront, wantBack;
    bool down, frontUp;
  };
  const Case cases[] = {
      {-1, -1, 0.24f, 0.24f, false, false},   {0.15f, 0.15f, 0.15f, 0.15f, true, false},
      {0.34f, 0.24f, 0.34f, 0.24f, false, true}, {0.17f, 0.30f, 0.24f, 0.30f, false, false},
      {0.30f, 0.17f, 0.30f, 0.20f, false, true}, {0.4f, 0.4f, 0.4f, 0.4f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.front << " " << c.back);
    Preferences::DeleteAll();
    if (c.front >= 0) Preferences::SetFloat("sf0", c.front);
    if (c.back >= 0) Preferences::SetFloat("sb0", c.back);
    game::ModifiedCar* look = Start();
    EXPECT_EQ(look->isDown(), c.down);
    EXPECT_EQ(look->isFrontUp(), c.frontUp);
    for (std::size_t i = 0; i < 4; ++i) {
      engine::WheelCollider* wheel = vehicle->wheels[i].collider;
      EXPECT_FLOAT_EQ(wheel->suspensionDistance, i < 2 ? c.wantFront : c.wantBack);
      EXPECT_EQ(wheel->suspensionSpring.spring == game::ModifiedCar::kLowSpring, c.down || c.frontUp);
    }
    EXPECT_NEAR(std::abs(vehicle->wheels[1].collider->transform()->localPosition().x), c.down ? 0.63f : 0.70f, 1e-4f);
    engine::DestroyImmediate(car);
  }
}

TEST_F(CarAppearanceTest, AStoredSettingOutsideItsSliderIsNotUsed) {
  Preferences::SetFloat("sf0", 3.0f);
  Preferences::SetFloat("sb0", std::nanf(""));
  Preferences::SetFloat("cb0", 45.0f);
  game::ModifiedCar* look = Start();
  EXPECT_FLOAT_EQ(look->suspensionFront(), 0.24f);
  EXPECT_FLOAT_EQ(look->suspensionBack(), 0.24f);
  EXPECT_FLOAT_EQ(look->camber(), 0.0f);
  EXPECT_EQ(warnings.size(), 3u);
}

TEST_F(CarAppearanceTest, CamberLeansTheWheelsOutwardsWhileTheCollidersStayUpright) {
  Preferences::SetFloat("cb0", 8.0f);
  Start();
  Steps(5);
  for (std::size_t i = 0; i < 4; ++i) {
    const Vector3 up = vehicle->wheels[i].visual->rotation() * Vector3(0, 1, 0);
    // Right-hand wheels (odd) lean their tops by +8 degrees about the forward axis (towards -x).
    const float lean = std::atan2(-up.x, up.y) * engine::mathf::Rad2Deg;
    EXPECT_NEAR(lean, i % 2 == 1 ? 8.0f : -8.0f, 0.5f) << i;
    const Vector3 colliderUp = vehicle->wheels[i].collider->transform()->rotation() * Vector3(0, 1, 0);
    EXPECT_NEAR(colliderUp.y, 1.0f, 1e-4f);
  }
}

// At every corner of the sliders' ranges the car settles on the ground without its body
// touching it and without bouncing, then drives off and stops hard without scraping.
TEST_F(CarAppearanceTest, ThePhysicsStaySoundAtEverySliderSetting) {
  const float heights[] = {0.1f, 0.24f, 0.4f};
  const float cambers[] = {-10.0f, 10.0f};
  for (float front : heights) {
    for (float back : heights) {
      for (float camber : cambers) {
        SCOPED_TRACE(testing::Message() << front << " " << back << " " << camber);
        Preferences::SetFloat("sf0", front);
        Preferences::SetFloat("sb0", back);
        Preferences::SetFloat("cb0", camber);
        Start();
        Seconds(3.0f);
        EXPECT_LT(Speed(), 0.02f) << "settled";
        EXPECT_LT(glm::length(body->angularVelocity()), 0.02f) << "no jitter";
        // The sills are the body's lowest colliders, 0.22 m above the car's origin.
        auto lowest = [&] { return Position().y + 0.22f; };
        EXPECT_GT(lowest(), 0.08f);
        GasUpTo(12.0f, 8.0f);
        input->brake = 1.0f;
        float least = lowest();
        for (int i = 0; i < StepsIn(3.0f); ++i) {
          Steps(1);
          least = std::min(least, lowest());
        }
        Release();
        EXPECT_GT(least, 0.05f) << "no scraping under braking";
        EXPECT_LT(Speed(), 0.05f);
        engine::DestroyImmediate(car);
      }
    }
  }
}

TEST_F(CarAppearanceTest, PlatesShowTheStoredTextOrTheGamesNameAndTheWindowTextHidesWhenNoneIsStored) {
  const std::string front = std::string(names::kPlateFront) + "/" + std::string(names::kPlateTextFront);
  const std::string rear = std::string(names::kPlateRear) + "/" + std::string(names::kPlateTextRear);
  auto label = [&](const std::string& path) { return Named(path)->gameObject()->GetComponent<game::CarLabel>(); };
  Start();
  EXPECT_EQ(label(front)->text(), "Marvek");
  EXPECT_EQ(label(rear)->text(), "Marvek");
  EXPECT_FALSE(Named(names::kWindowText)->gameObject()->activeSelf());
  engine::DestroyImmediate(car);

  Preferences::SetString("plate0", "");
  Preferences::SetString("windowText0", "Şoför İçin Ğ");
  Start();
  EXPECT_EQ(label(front)->text(), "");
  EXPECT_FALSE(label(front)->GetComponent<engine::MeshRenderer>()->enabled()) << "an empty plate shows nothing";
  EXPECT_TRUE(Named(names::kWindowText)->gameObject()->activeSelf());
  EXPECT_EQ(label(std::string(names::kWindowText))->text(), "Şoför İçin Ğ");
  // The letters were painted (no empty picture).
  const engine::Image* picture = label(std::string(names::kWindowText))->picture();
  ASSERT_NE(picture, nullptr);
  int inked = 0;
  for (engine::Rgba8 p : picture->Pixels()) inked += p.a > 100;
  EXPECT_GT(inked, 200);
}

}  // namespace
}  // namespace content::car

namespace content::car {
namespace {

TEST_F(CarAppearanceTest, PaintAndRimHelpersTakeTheOwnedCarsSavedChoice) {
  const GarageAssets& a = ShippedGarageAssets();
  record->cc = 6;
  record->rm = 4;
  auto material = std::make_shared<engine::Material>("lit");
  auto* paint = engine::GameObject::Create("Painted")->AddComponent<game::VehiclePaint>();
  paint->carPaintData = a.carColorData;
  paint->carMaterial = material;
  // A wheel under a car turned 30 degrees: the left-hand rim is turned half a turn more.
  engine::GameObject* body = engine::GameObject::Create("Car");
  body->transform()->setEulerAngles({0, 30, 0});
  engine::GameObject* wheel = engine::GameObject::Create("Wheel", body->transform());
  wheel->transform()->setLocalScale(Vector3(0.8f));
  auto* rim = wheel->AddComponent<game::VehicleRim>();
  rim->rimData = a.rimData;
  rim->wheelRotation = game::VehicleRim::WheelRotation::Left;
  Steps(1);
  EXPECT_EQ(paint->paintIndex, 6);
  EXPECT_EQ(material->color(), a.carColorData.colors[6]);
  ASSERT_EQ(wheel->transform()->childCount(), 1);
  engine::Transform* fitted = wheel->transform()->GetChild(0);
  EXPECT_EQ(fitted->gameObject()->GetComponent<engine::MeshRenderer>()->mesh.get(),
            engine::Instantiate(a.rimData.rims[4])->GetComponent<engine::MeshRenderer>()->mesh.get());
  EXPECT_NEAR(fitted->eulerAngles().y, 210.0f, 0.01f);
  EXPECT_NEAR(fitted->localScale().x, 0.8f, 1e-5f);
}

}  // namespace
}  // namespace content::car

namespace content::car {
namespace {

TEST_F(CarAppearanceTest, TilingOffsetScrollsItsOwnMaterialAndStartsAgain) {
  struct Case {
    bool reverse;
    float seconds, offset;
  };
  for (const Case c : {Case{false, 2.5f, 5.0f}, Case{true, 2.5f, -5.0f}, Case{false, 6.0f, 2.0f}}) {
    auto shared = std::make_shared<engine::Material>("unlit");
    engine::GameObject* strip = engine::GameObject::Create("Strip");
    strip->AddComponent<engine::MeshRenderer>()->setSharedMaterial(shared);
    auto* scroll = strip->AddComponent<game::TilingOffset>();
    scroll->isReverse = c.reverse;
    Seconds(c.seconds);
    EXPECT_NEAR(scroll->offset(), c.offset, 0.1f) << c.seconds;
    auto* renderer = strip->GetComponent<engine::MeshRenderer>();
    EXPECT_NEAR(renderer->sharedMaterial()->mainTextureOffset().x, scroll->offset(), 0.1f);
    EXPECT_EQ(shared->mainTextureOffset().x, 0.0f) << "the shared material is left alone";
    engine::DestroyImmediate(strip);
  }
}

}  // namespace
}  // namespace content::car
