#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/platform/scratch_directory.h"
#include "engine/runtime/headless_harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/driving/arrow_control.h"
#include "game/driving/car_input.h"
#include "game/driving/steering.h"

namespace game {

// A headless world on a 1920 x 1080 screen (canvas units and pixels coincide) with preferences in
// a scratch directory, a car carrying an input adapter, and a canvas to put controls on. The
// static steering state is cleared around every test.
class DrivingTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 30.0f;

  void SetUp() override {
    engine::Preferences::SetDirectory(scratch.Path());
    harness = std::make_unique<engine::HeadlessHarness>(kFrame);
    engine::Input::SetScreenSize(1920, 1080);
    ClearStatics();
    car = engine::GameObject::Create("Car")->AddComponent<CarInput>();
    engine::GameObject* root = engine::GameObject::CreateWith<engine::ui::RectTransform>("Canvas");
    root->AddComponent<engine::ui::Canvas>();
    canvas = root->transform();
  }

  void TearDown() override {
    harness.reset();
    engine::Time::timeScale = 1.0f;
    ClearStatics();
    engine::Preferences::SetDirectory({});
  }

  static void ClearStatics() {
    Steering::wheelAngle = 0.0f;
    ArrowControl::left = ArrowControl::right = ArrowControl::left2 = ArrowControl::right2 = false;
  }

  // An image of `size` units whose centre sits `centre` units from the canvas centre.
  engine::ui::Image* NewImage(const std::string& name, engine::Vector2 centre, engine::Vector2 size = {200, 200}) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::ui::RectTransform>(name, canvas);
    auto* rect = static_cast<engine::ui::RectTransform*>(go->transform());
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(centre);
    return go->AddComponent<engine::ui::Image>();
  }

  static engine::ui::RectTransform* Rect(engine::GameObject* go) {
    return static_cast<engine::ui::RectTransform*>(go->transform());
  }

  void Frames(int count = 1) { harness->Frames(count); }

  ScratchDirectory scratch;
  std::unique_ptr<engine::HeadlessHarness> harness;
  CarInput* car = nullptr;
  engine::Transform* canvas = nullptr;
};

}  // namespace game
