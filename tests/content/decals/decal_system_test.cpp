// The decal controller in the menu scene as the game builds it, and the baked decals on the car
// of a level.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/content_test_world.h"
#include "engine/core/transform.h"
#include "engine/platform/background_writer.h"
#include "engine/platform/files.h"
#include "engine/platform/png.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/material.h"
#include "engine/render/scene/render_system.h"
#include "engine/render/scene/render_texture.h"
#include "engine/render/scene/texture_2d.h"
#include "engine/render/soft/soft_device.h"
#include "game/decals/decal_layer.h"
#include "game/decals/decal_material.h"
#include "game/decals/decal_tex_in_game.h"
#include "game/decals/decal_texture_file.h"
#include "game/decals/decals_controller.h"
#include "game/garage/customize.h"
#include "game/garage/modified_car.h"
#include "game/menu/menu_car.h"

namespace content {
namespace {

using game::DecalsController;

class DecalSystemTest : public ContentTestWorld {
 protected:
  void SetUp() override {
    ContentTestWorld::SetUp();
    engine::RenderSystem::Main().SetDevice(&device, false);
    SkipFirstRun();
    Load(0);
  }
  void TearDown() override {
    ContentTestWorld::TearDown();
    engine::RenderSystem::Main().SetDevice(nullptr);
  }

  static DecalsController& Controller() { return *DecalsController::instance; }
  void OpenDecals() {
    Tap("Canvas/DownMenu/Garage");
    Seconds(1);
    Tap("Canvas/Customize/Items/Grid/Decal");
    Seconds(1);
  }
  // The level car's body material.
  static engine::Material* LevelPaint() {
    engine::GameObject* car = Find("PlayerCar");
    auto* look = car ? car->GetComponent<game::ModifiedCar>() : nullptr;
    return look ? look->carMaterial.get() : nullptr;
  }

  engine::SoftwareDevice device{64, 64};
};

TEST_F(DecalSystemTest, TheControllerHasTheCarsAreasAndTheShippedCategories) {
  ASSERT_TRUE(DecalsController::instance);
  EXPECT_EQ(Controller().gameObject(), Find("DecalSystem"));
  ASSERT_EQ(Controller().uvAreas.size(), 3u);
  EXPECT_EQ(Controller().uvAreas[1].name, "Roof");
  EXPECT_GE(Controller().categoryData.categories.size(), 6u);
  EXPECT_EQ(Controller().resolution, 1024);
  EXPECT_TRUE(Controller().isInit());
  EXPECT_EQ(Find("CameraDiffuse/Layers/Layers Right"), Controller().LayersContainer(2)->gameObject());
}

TEST_F(DecalSystemTest, TheGarageCarShowsTheLayersAndNoOtherCameraDrawsThem) {
  OpenDecals();
  auto* car = game::Customize::instance->menuCars[0].get();
  ASSERT_TRUE(car);
  EXPECT_EQ(car->carPaintMat->GetTexture("_DecalTex"), Controller().RT_Diffuse());
  for (engine::Camera* camera : engine::Camera::allCameras()) {
    if (camera == Controller().camDiffuse()) continue;
    EXPECT_EQ(camera->cullingMask & game::kDecalCullingMask, 0u) << camera->gameObject()->name;
  }
}

TEST_F(DecalSystemTest, LeavingTheEditorWritesBothFilesAndTheLevelCarWearsTheBake) {
  OpenDecals();
  Controller().SetCurrentArea(0);
  Controller().SetCurrentCategory(3);  // numbers
  game::DecalLayer* layer = Controller().AddLayer(7);
  ASSERT_TRUE(layer);
  layer->SetColor({1, 0.8f, 0, 1});
  Tap("Canvas/DecalCanvas/Back");
  Frames(2);
  const std::optional<std::string> config = engine::files::ReadText(DecalsController::ConfigurationFile());
  ASSERT_TRUE(config);
  EXPECT_EQ(config->substr(0, 12), "a=3\nl=1\ng=3\n");
  engine::BackgroundWriter::Shared().Flush();
  std::optional<engine::Image> baked = engine::LoadPng(DecalsController::TextureFile());
  ASSERT_TRUE(baked);
  EXPECT_EQ(baked->Width(), 1024);
  const engine::Vector3 p = layer->GetPosition();
  const engine::Rgba8 centre = baked->At(static_cast<int>(p.x * 1024), static_cast<int>(-p.y * 1024) + 20);
  EXPECT_GT(centre.a, 200) << "the numeral's stroke";

  Load(1);
  engine::Material* paint = LevelPaint();
  ASSERT_TRUE(paint);
  auto worn = std::dynamic_pointer_cast<engine::Texture2D>(paint->GetTexture("_DecalTex"));
  ASSERT_TRUE(worn);
  engine::Image premultiplied = *baked;
  game::PremultiplyAlpha(premultiplied);
  EXPECT_EQ(worn->image(), premultiplied);
}

TEST_F(DecalSystemTest, ALevelWithoutOrWithABrokenBakeShowsPlainPaint) {
  Load(1);
  ASSERT_TRUE(LevelPaint());
  EXPECT_FALSE(LevelPaint()->GetTexture("_DecalTex")) << "no file: the shader's clear overlay";
  EXPECT_TRUE(errors.empty());

  Load(0);
  ASSERT_TRUE(engine::files::WriteAtomic(DecalsController::TextureFile(), "not a picture"));
  Load(1);
  EXPECT_FALSE(LevelPaint()->GetTexture("_DecalTex"));
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find("0tex.png"), std::string::npos) << errors.back();
}

}  // namespace
}  // namespace content
