// The window layer's events as SDL delivers them, pushed into SDL's queue (no display needed).
#include "app/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/application_focus.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/runtime/headless_harness.h"

namespace {

class PauseProbe : public engine::Component {
 public:
  std::vector<bool> heard;
  void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};

class SdlInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    app::ApplicationFocus::Reset();
    input = std::make_unique<app::SdlInput>();
    probe = engine::GameObject::Create("Probe")->AddComponent<PauseProbe>();
    harness.Frames(1);
  }
  void TearDown() override {
    input.reset();
    SDL_Quit();
  }
  void Window(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    SDL_PushEvent(&e);
  }
  void Event(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
  }
  void Key(SDL_Keycode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = code;
    SDL_PushEvent(&e);
  }

  engine::HeadlessHarness harness;
  std::unique_ptr<app::SdlInput> input;
  PauseProbe* probe = nullptr;
};

// Minimising, losing the focus and the background notice each pause the game; it resumes when
// the last of them is over.
TEST_F(SdlInputTest, MinimisingFocusLossAndTheBackgroundPauseTheGame) {
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  input->Poll(0.0f);
  EXPECT_EQ(probe->heard, (std::vector<bool>{true}));
  Window(SDL_WINDOWEVENT_MINIMIZED);
  Window(SDL_WINDOWEVENT_FOCUS_GAINED);
  input->Poll(0.0f);
  EXPECT_EQ(probe->heard, (std::vector<bool>{true}));
  Window(SDL_WINDOWEVENT_RESTORED);
  input->Poll(0.0f);
  EXPECT_EQ(probe->heard, (std::vector<bool>{true, false}));
  Event(SDL_APP_DIDENTERBACKGROUND);
  input->Poll(0.0f);
  Event(SDL_APP_DIDENTERFOREGROUND);
  input->Poll(0.0f);
  EXPECT_EQ(probe->heard, (std::vector<bool>{true, false, true, false}));
}

// The steering keys lean the emulated device as Q and E do, so they steer in the tilt mode; it
// levels out once every leaning key is up.
TEST_F(SdlInputTest, TheSteeringKeysLeanTheEmulatedDevice) {
  Key(SDLK_LEFT, true);
  input->Poll(1.0f);
  harness.Frames(1);
  EXPECT_LT(engine::Input::acceleration().x, -0.5f);
  Key(SDLK_q, true);
  Key(SDLK_LEFT, false);
  input->Poll(1.0f);
  harness.Frames(1);
  EXPECT_LT(engine::Input::acceleration().x, -0.5f);
  Key(SDLK_q, false);
  Key(SDLK_d, true);
  input->Poll(1.0f);
  input->Poll(1.0f);
  harness.Frames(1);
  EXPECT_GT(engine::Input::acceleration().x, 0.5f);
  Key(SDLK_d, false);
  input->Poll(1.0f);
  input->Poll(1.0f);
  harness.Frames(1);
  EXPECT_NEAR(engine::Input::acceleration().x, 0.0f, 1e-5);
}

}  // namespace
