// Pictures of the level screens over a car in a car park, drawn with the offscreen GL device at
// 1280 x 720, for looking at (written to <build>/level_ui_preview/), and a few known pixels in
// them: the controls leave the car in the middle of the view uncovered, and the panels dim it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "content/car/car_visual.h"
#include "content/level_ui/level_hud_test_world.h"
#include "content/level_ui/skill_pop_template.h"
#include "engine/canvas_renderer/canvas_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/platform/localization.h"
#include "engine/platform/png.h"
#include "engine/platform/preferences.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/light.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/render/scene/render_output.h"
#include "engine/render/scene/render_system.h"
#include "engine/ui/text.h"
#include "game/driving/steering.h"
#include "game/progression/skill_pop.h"

namespace content::level_ui {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Vector3;

constexpr Color kSky{0.55f, 0.68f, 0.82f, 1};

class LevelHudRenderTest : public LevelHudTest {
 protected:
  void SetUp() override {
    LevelHudTest::SetUp();
    engine::RenderSystem& renderer = engine::RenderSystem::Install();
    renderer.SetOutput(
        engine::RenderOutput::Create({.headless = true, .screenshot = true, .width = kWidth, .height = kHeight}));
    if (!renderer.output() || renderer.output()->backend() != engine::RenderBackend::GlOffscreen) {
      GTEST_SKIP() << "no offscreen GL on this machine";
    }
    engine::ui::CanvasRenderer::Install();
    BuildCarPark();
  }
  void TearDown() override {
    LevelHudTest::TearDown();
    engine::RenderSystem::Main().SetOutput(nullptr);
  }

  // Asphalt, the sun, the player's car seen from behind and two parked cars beside the bay.
  void BuildCarPark() {
    GameObject* ground = GameObject::Create("Ground");
    auto* renderer = ground->AddComponent<engine::MeshRenderer>();
    renderer->mesh = std::make_shared<engine::Mesh>(engine::QuadMesh());
    auto asphalt = std::make_shared<engine::Material>("lit");
    asphalt->setColor({0.36f, 0.37f, 0.40f});
    renderer->setSharedMaterial(asphalt);
    ground->transform()->setLocalScale({80, 80, 1});
    ground->transform()->setEulerAngles({90, 0, 0});
    GameObject::Create("Sun")->AddComponent<engine::Light>()->transform()->setEulerAngles({50, 200, 0});
    engine::RenderSettings::ambientLight = {0.42f, 0.42f, 0.46f, 1};
    car::BuildPlayerCarVisual(nullptr);
    car::BuildParkedCar(nullptr, {0.75f, 0.08f, 0.06f, 1})->transform()->setPosition({-3.2f, 0, 7});
    car::BuildParkedCar(nullptr, {0.1f, 0.3f, 0.7f, 1})->transform()->setPosition({3.2f, 0, 7});
    auto* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->fieldOfView = 60;
    camera->nearClipPlane = 0.1f;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = kSky;
    camera->transform()->setPosition({0, 3.0f, -6.5f});
    camera->transform()->LookAt({0, 0.8f, 1.5f}, {0, 1, 0});
  }

  // Runs a frame, saves it as level_ui_preview/<name>.png and returns it.
  Image Shoot(const std::string& name) {
    Frames(1);
    const std::filesystem::path file = std::filesystem::path(MARVEK_BINARY_DIR) / "level_ui_preview" / (name + ".png");
    EXPECT_TRUE(engine::RenderSystem::Main().SaveScreenshot(file));
    std::optional<Image> image = engine::LoadPng(file);
    EXPECT_TRUE(image);
    return image ? *image : Image(kWidth, kHeight);
  }

  // Shows a panel as the managers do: the controls hidden, the backdrop dimmed, the panel up.
  void ShowPanel(GameObject* panel, float dim) {
    hud.controlCanvas->SetActive(false);
    hud.background->gameObject()->SetActive(true);
    hud.background->gameObject()->GetComponent<engine::ui::Image>()->color.a = dim;
    panel->SetActive(true);
    Seconds(0.5f);
  }
  void HidePanel(GameObject* panel) {
    panel->SetActive(false);
    hud.background->gameObject()->SetActive(false);
    hud.controlCanvas->SetActive(true);
  }

  static int Brightness(engine::Rgba8 p) { return p.r + p.g + p.b; }
};

TEST_F(LevelHudRenderTest, ControlsLeaveTheCarVisibleInEveryMode) {
  Build();
  Find("LevelCanvas")->SetActive(false);
  const Image bare = Shoot("level_no_hud");
  Find("LevelCanvas")->SetActive(true);
  struct Mode {
    int control;
    const char* name;
  } const modes[] = {{1, "level_driving_arrows"}, {0, "level_driving_wheel"}, {2, "level_driving_tilt"}};
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.name);
    engine::Preferences::SetInt("control", mode.control);
    hud.controlCanvas->SetActive(false);
    Frames(1);
    hud.controlCanvas->SetActive(true);
    game::Steering::wheelAngle = mode.control == 0 ? 70.0f : 0.0f;
    const Image shot = Shoot(mode.name);
    // The middle third of the view, where the car is, shows exactly what it shows without the
    // screens' controls.
    int covered = 0;
    for (int y = kHeight / 3; y < 2 * kHeight / 3; y += 4) {
      for (int x = kWidth / 3; x < 2 * kWidth / 3; x += 4) covered += shot.At(x, y) == bare.At(x, y) ? 0 : 1;
    }
    EXPECT_EQ(covered, 0);
    // The gas pedal's plate is drawn over the bottom-right corner.
    int drawn = 0;
    for (int y = kHeight - 130; y < kHeight - 110; ++y) {
      for (int x = kWidth - 80; x < kWidth - 60; ++x) drawn += shot.At(x, y) == bare.At(x, y) ? 0 : 1;
    }
    EXPECT_GT(drawn, 360);
  }
  game::Steering::wheelAngle = 0;
}

TEST_F(LevelHudRenderTest, PanelsDimTheLevelBehindThem) {
  Build();
  const Image driving = Shoot("level_driving");
  hud.parkingEarningText->text = "350";
  hud.bonusText->text = "187";
  hud.totalText->text = "537";
  hud.skillLevelText->text = "Amateur";
  struct Panel {
    GameObject* panel;
    float dim;
    const char* name;
  } const panels[] = {{hud.pause, 0.6f, "pause"},
                      {hud.settings, 0.6f, "settings"},
                      {hud.gameOver, 0.8f, "failed"},
                      {hud.completed, 0.8f, "completed"}};
  for (const char* language : {"English", "Turkish"}) {
    // As the settings store it: the settings panel applies the stored language when it opens.
    engine::Preferences::SetInt("language", std::string(language) == "Turkish" ? 1 : 0);
    engine::Localization::Instance()->SetLanguage(language);
    for (const Panel& p : panels) {
      SCOPED_TRACE(p.name);
      ShowPanel(p.panel, p.dim);
      const Image shot = Shoot(std::string("level_") + p.name + "_" + language);
      // The sky in the top-left corner shows darker through the backdrop.
      EXPECT_LT(Brightness(shot.At(6, 6)), Brightness(driving.At(6, 6)) / 2);
      HidePanel(p.panel);
    }
  }
  engine::Preferences::SetInt("language", 0);
  engine::Localization::Instance()->SetLanguage("English");

  GameObject* pop = engine::Instantiate(SkillPopPrefab());
  auto* skill = pop->GetComponent<game::SkillPop>();
  skill->newSkill = 1;
  skill->rewardAmount = 2500;
  skill->titleText->text = engine::Localization::Instance()->Get("newskillunlock");
  ShowPanel(hud.completed, 0.8f);
  Seconds(4.5f);
  Shoot("level_skill_pop");
}

}  // namespace
}  // namespace content::level_ui
