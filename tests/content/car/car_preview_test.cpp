#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/car/car_names.h"
#include "content/car/car_visual.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/png.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/light.h"
#include "engine/render/scene/material.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/render/scene/render_output.h"
#include "engine/render/scene/render_system.h"

namespace content::car {
namespace {
using namespace engine;

TEST(CarPreview, Views) {
  World::Get().Reset();
  RenderSystem& renderer = RenderSystem::Main();
  renderer.SetOutput(RenderOutput::Create({.headless = true, .screenshot = true, .width = 960, .height = 600}));
  GameObject* car = BuildPlayerCarVisual(nullptr, {});
  if (std::getenv("OPEN")) {
    car->transform()->Find(names::kDoorLeft)->setLocalEulerAngles({0, 36, 0});
    car->transform()->Find(names::kDoorRight)->setLocalEulerAngles({0, -36, 0});
    car->transform()->Find(names::kBaggage)->setLocalEulerAngles({60, 0, 0});
  }
  if (std::getenv("LIGHTS")) {
    for (auto n : {names::kHeadlight, names::kBrakeLight, names::kLeftSignal})
      car->transform()->Find(names::kLights)->Find(n)->gameObject()->SetActive(true);
  }
  GameObject* ground = GameObject::Create("ground");
  auto* gr = ground->AddComponent<MeshRenderer>();
  gr->mesh = std::make_shared<Mesh>(QuadMesh());
  ground->transform()->setLocalScale({30, 30, 1});
  ground->transform()->setEulerAngles({90, 0, 0});
  auto gm = std::make_shared<Material>("lit");
  gm->setColor({0.45f, 0.47f, 0.5f});
  gr->setSharedMaterial(gm);
  Light* sun = GameObject::Create("Sun")->AddComponent<Light>();
  sun->transform()->setEulerAngles({45, 215, 0});
  RenderSettings::ambientLight = {0.38f, 0.38f, 0.42f, 1};
  Camera* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
  cam->fieldOfView = 35;
  cam->nearClipPlane = 0.05f;
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = {0.6f, 0.7f, 0.8f, 1};
  struct View { const char* name; Vector3 pos; Vector3 target; };
  View views[] = {{"front34", {4.2f, 2.2f, 5.5f}, {0, 0.65f, 0}}, {"side", {-8.5f, 1.2f, 0}, {0, 0.65f, 0}},
                  {"rear34", {-4.5f, 2.5f, -5.5f}, {0, 0.65f, 0}}, {"top", {0.01f, 11, 0.0f}, {0, 0.65f, 0}},
                  {"front", {0, 1.0f, 8}, {0, 0.65f, 0}}, {"behind", {0, 2.4f, -6.5f}, {0, 0.9f, 0}},
                  {"driver", {-0.36f, 1.13f, -0.42f}, {-0.36f, 1.0f, 3.0f}}, {"bonnet", {0, 1.06f, 0.80f}, {0, 0.9f, 5}},
                  {"wheel", {2.2f, 0.6f, 2.4f}, {0.7f, 0.35f, 1.3f}}};
  for (auto& v : views) {
    cam->transform()->setPosition(v.pos);
    cam->transform()->LookAt(v.target, std::string(v.name) == "top" ? Vector3(0, 0, 1) : Vector3(0, 1, 0));
    renderer.RenderFrame();
    renderer.SaveScreenshot(std::filesystem::path(MARVEK_BINARY_DIR) / "car_preview" / (std::string("car_") + v.name + ".png"));
  }
  World::Get().Reset();
  renderer.SetOutput(nullptr);
}

}  // namespace
}  // namespace content::car
