#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "ui_test_support.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Records a button's events as "name.down", "name.up", "name.click".
struct ButtonLog {
  std::vector<std::string> events;
  void Watch(Button* b, const std::string& name) {
    b->onPointerDown.Subscribe([this, name] { events.push_back(name + ".down"); });
    b->onPointerUp.Subscribe([this, name] { events.push_back(name + ".up"); });
    b->onClick.Subscribe([this, name] { events.push_back(name + ".click"); });
  }
};

class ButtonTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas();
    gas = MakeButton("gas", {600, -300});
    brake = MakeButton("brake", {-600, -300});
  }
  Button* MakeButton(const std::string& name, Vector2 centre) {
    ui::Image* image = MakeImage(name, canvas->transform(), centre, {200, 200});
    auto* b = image->gameObject()->AddComponent<Button>();
    log.Watch(b, name);
    return b;
  }
  using Events = std::vector<std::string>;
  Canvas* canvas = nullptr;
  Button* gas = nullptr;
  Button* brake = nullptr;
  ButtonLog log;
};

TEST_F(ButtonTest, ClicksOnlyWhenReleasedOverTheButton) {
  Down(1, Screen({600, -300}));
  Frame();
  EXPECT_EQ(log.events, (Events{"gas.down"}));
  EXPECT_TRUE(gas->IsPressed());
  EXPECT_EQ(gas->image()->tint, gas->colors.pressedColor);
  Up(1, Screen({650, -250}));
  Frame();
  EXPECT_EQ(log.events, (Events{"gas.down", "gas.up", "gas.click"}));
  EXPECT_FALSE(gas->IsPressed());
  EXPECT_EQ(gas->image()->tint, gas->colors.normalColor);

  log.events.clear();
  DragFinger(1, Screen({600, -300}), Screen({0, 0}));  // slides off before lifting
  EXPECT_EQ(log.events, (Events{"gas.down", "gas.up"}));

  log.events.clear();
  DragFinger(1, Screen({0, 0}), Screen({600, -300}));  // lands elsewhere, lifts over the button
  EXPECT_TRUE(log.events.empty());
}

TEST_F(ButtonTest, TwoFingersHoldTwoButtonsAtOnce) {
  Down(1, Screen({600, -300}));
  Frame();
  Down(2, Screen({-600, -300}));
  Move(1, Screen({620, -300}));
  Frame();
  EXPECT_TRUE(gas->IsPressed());
  EXPECT_TRUE(brake->IsPressed());
  Up(1, Screen({620, -300}));
  Frame();
  EXPECT_FALSE(gas->IsPressed());
  EXPECT_TRUE(brake->IsPressed());
  Up(2, Screen({-600, -300}));
  Frame();
  EXPECT_EQ(log.events, (Events{"gas.down", "brake.down", "gas.up", "gas.click", "brake.up", "brake.click"}));
}

TEST_F(ButtonTest, ANonInteractableButtonRaisesNothingAndStillCoversWhatIsBehind) {
  auto* behind = MakeImage("behind", canvas->transform(), {0, 0}, {400, 400})->gameObject()->AddComponent<Button>();
  log.Watch(behind, "behind");
  auto* front = MakeButton("front", {0, 0});
  front->transform()->SetAsLastSibling();
  front->interactable = false;
  TapAt(1, Screen({0, 0}));
  EXPECT_TRUE(log.events.empty());
  Frame();
  EXPECT_EQ(front->image()->tint, front->colors.disabledColor);

  // A group that is not interactable switches off every button beneath it.
  front->interactable = true;
  canvas->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
  TapAt(1, Screen({0, 0}));
  EXPECT_TRUE(log.events.empty());
}

TEST_F(ButtonTest, APressThatWasAcceptedIsReleasedEvenIfTheButtonTurnedOff) {
  Down(1, Screen({600, -300}));
  Frame();
  gas->interactable = false;
  Up(1, Screen({600, -300}));
  Frame();
  EXPECT_EQ(log.events, (Events{"gas.down", "gas.up"}));  // released, but no click
}

TEST_F(ButtonTest, TheFirstHandlerUpTheHierarchyTakesThePress) {
  // A label on the button: the press passes up from the label's graphic to the button.
  ui::Image* label = MakeImage("label", gas->transform(), {0, 0}, {100, 40});
  TapAt(1, Screen({600, -300}));
  EXPECT_EQ(log.events, (Events{"gas.down", "gas.up", "gas.click"}));
  // A receiver on the label itself stops it there.
  log.events.clear();
  auto* trigger = label->gameObject()->AddComponent<EventTrigger>();
  int downs = 0;
  trigger->onPointerDown.Subscribe([&](PointerEventData&) { ++downs; });
  TapAt(1, Screen({600, -300}));
  EXPECT_EQ(downs, 1);
  EXPECT_TRUE(log.events.empty());
}

TEST_F(ButtonTest, ScriptedPressesActLikeAFingerOnTheCentre) {
  EXPECT_TRUE(EventSystem::Get().Press(gas->gameObject()));
  EXPECT_FALSE(EventSystem::Get().Press(gas->gameObject()));  // already held
  EXPECT_TRUE(gas->IsPressed());
  EXPECT_TRUE(EventSystem::Get().IsPressed(gas->gameObject()));
  // A real finger on the other button meanwhile.
  TapAt(1, Screen({-600, -300}));
  EXPECT_TRUE(EventSystem::Get().Release(gas->gameObject()));
  EXPECT_FALSE(EventSystem::Get().Release(gas->gameObject()));
  EXPECT_EQ(log.events, (Events{"gas.down", "brake.down", "brake.up", "brake.click", "gas.up", "gas.click"}));

  auto centre = EventSystem::ScreenCenterOf(gas->gameObject());
  ASSERT_TRUE(centre.has_value());
  EXPECT_EQ(*centre, Screen({600, -300}));
  Input::SetScreenSize(1280, 720);
  EXPECT_EQ(*EventSystem::ScreenCenterOf(gas->gameObject()), (Screen({600, -300}) * (2.0f / 3.0f)));

  gas->gameObject()->SetActive(false);
  EXPECT_FALSE(EventSystem::Get().Press(gas->gameObject()));
  EXPECT_FALSE(EventSystem::Get().Press(nullptr));
}

// A button hidden (its canvas deactivated, as a pause panel hides the driving controls) while a
// finger holds it lets go there and then: pointer up, no click, and nothing more when the finger
// lifts later. Shown again it takes a new press as usual.
TEST_F(ButtonTest, HiddenWhileHeldItLetsGoAtOnce) {
  Down(1, Screen({600, -300}));
  Frame();
  canvas->gameObject()->SetActive(false);
  EXPECT_EQ(log.events, (Events{"gas.down", "gas.up"}));
  EXPECT_FALSE(gas->IsPressed());
  Up(1, Screen({600, -300}));
  Frame();
  canvas->gameObject()->SetActive(true);
  Frame();
  EXPECT_EQ(log.events, (Events{"gas.down", "gas.up"}));
  Down(2, Screen({600, -300}));
  Frame();
  Up(2, Screen({600, -300}));
  Frame();
  EXPECT_EQ(log.events, (Events{"gas.down", "gas.up", "gas.down", "gas.up", "gas.click"}));
}

// The same for a pointer receiver that is not a button (the steering wheel's image): a drag held
// when it is hidden ends with its end of drag and pointer up.
TEST_F(ButtonTest, AnEventTriggerHiddenWhileDraggedEndsTheDragAndThePress) {
  ui::Image* wheel = MakeImage("wheel", canvas->transform(), {0, 0}, {300, 300});
  auto* trigger = wheel->gameObject()->AddComponent<EventTrigger>();
  std::vector<std::string> heard;
  trigger->onPointerDown.Subscribe([&heard](PointerEventData&) { heard.push_back("down"); });
  trigger->onEndDrag.Subscribe([&heard](PointerEventData&) { heard.push_back("end drag"); });
  trigger->onPointerUp.Subscribe([&heard](PointerEventData& d) { heard.push_back(d.dragging ? "up dragging" : "up"); });
  Down(1, Screen({0, 0}));
  Frame();
  for (int i = 1; i <= 3; ++i) {
    Move(1, Screen({40.0f * i, 0}));
    Frame();
  }
  canvas->gameObject()->SetActive(false);
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "end drag", "up"}));
  Up(1, Screen({120, 0}));
  Frame();
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(ButtonTest, AScriptedPressOfAnElementThatDisappearsEndsQuietly) {
  GameObject* element = gas->gameObject();  // the button itself is gone after the frame
  EventSystem::Get().Press(element);
  Destroy(element);
  Frame();
  Frame();
  EXPECT_EQ(log.events, (Events{"gas.down"}));
  EXPECT_FALSE(EventSystem::Get().Release(element));
}

}  // namespace
