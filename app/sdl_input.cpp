#include "app/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/application_focus.h"
#include "engine/input/input.h"
#include "engine/input/input_queue.h"
#include "engine/platform/application.h"

namespace app {
namespace {

using engine::InputQueue;
using engine::Key;
using engine::Vector2;

std::optional<Key> KeyOf(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - SDLK_0));
  if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
  switch (code) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: return Key::Escape;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_INSERT: return Key::Insert;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_RCTRL: return Key::RightControl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    case SDLK_MINUS: return Key::Minus;
    case SDLK_EQUALS: return Key::Equals;
    case SDLK_COMMA: return Key::Comma;
    case SDLK_PERIOD: return Key::Period;
    case SDLK_SLASH: return Key::Slash;
    default: return std::nullopt;
  }
}

// SDL's window coordinates run down from the top; the engine's run up from the bottom, in
// drawable pixels (which differ from window points on high-density screens).
Vector2 ToScreen(float x, float y) {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  int w = 1, h = 1, dw = 1, dh = 1;
  if (window) {
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
  }
  float sx = w > 0 ? static_cast<float>(dw) / static_cast<float>(w) : 1.0f;
  float sy = h > 0 ? static_cast<float>(dh) / static_cast<float>(h) : 1.0f;
  return {x * sx, static_cast<float>(dh) - y * sy};
}

}  // namespace

SdlInput::SdlInput() {
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_StartTextInput();
}

SdlInput::~SdlInput() { SDL_StopTextInput(); }

void SdlInput::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      engine::Application::Quit();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
          int dw = 0, dh = 0;
          SDL_GL_GetDrawableSize(SDL_GetWindowFromID(e.window.windowID), &dw, &dh);
          engine::Application::SetScreenSize(dw, dh);
          engine::Input::SetScreenSize(dw, dh);
          break;
        }
        // A player who minimises the window or turns to another one is away: the game pauses.
        case SDL_WINDOWEVENT_MINIMIZED: ApplicationFocus::Set(ApplicationFocus::Reason::Minimised, true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: ApplicationFocus::Set(ApplicationFocus::Reason::Minimised, false); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: ApplicationFocus::Set(ApplicationFocus::Reason::FocusLost, true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: ApplicationFocus::Set(ApplicationFocus::Reason::FocusLost, false); break;
        default: break;
      }
      break;
    case SDL_APP_DIDENTERBACKGROUND:
      ApplicationFocus::Set(ApplicationFocus::Reason::Background, true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      ApplicationFocus::Set(ApplicationFocus::Reason::Background, false);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        InputQueue::MouseMove(ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) break;  // real fingers arrive as finger events
      InputQueue::MouseMove(ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      if (e.button.button >= 1 && e.button.button <= 3) {
        static const int kButtonIndex[] = {0, 0, 2, 1};  // SDL: 1 left, 2 middle, 3 right
        InputQueue::MouseButton(kButtonIndex[e.button.button], e.type == SDL_MOUSEBUTTONDOWN);
      }
      break;
    case SDL_MOUSEWHEEL:
      InputQueue::Scroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      Vector2 size = engine::Input::screenSize();
      Vector2 p(e.tfinger.x * size.x, (1.0f - e.tfinger.y) * size.y);
      int finger = 1 + static_cast<int>(e.tfinger.fingerId & 0xffff);
      if (e.type == SDL_FINGERDOWN) InputQueue::TouchDown(finger, p);
      if (e.type == SDL_FINGERMOTION) InputQueue::TouchMove(finger, p);
      if (e.type == SDL_FINGERUP) InputQueue::TouchUp(finger, p);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      SDL_Keycode code = e.key.keysym.sym;
      // Q and E lean the emulated device; so do the steering keys, so that in the tilt steering
      // mode they steer as in the arrows mode (nothing reads the tilt in the other modes).
      if (code == SDLK_q || code == SDLK_LEFT || code == SDLK_a) leanLeft_.Set(code, e.type == SDL_KEYDOWN);
      if (code == SDLK_e || code == SDLK_RIGHT || code == SDLK_d) leanRight_.Set(code, e.type == SDL_KEYDOWN);
      if (code == SDLK_F12 && e.type == SDL_KEYDOWN && !e.key.repeat && onScreenshotKey) onScreenshotKey();
      if (auto key = KeyOf(code)) {
        if (e.type == SDL_KEYDOWN) {
          InputQueue::KeyDown(*key, e.key.repeat != 0);
        } else {
          InputQueue::KeyUp(*key);
        }
      }
      break;
    }
    case SDL_TEXTINPUT:
      InputQueue::Text(e.text.text);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      SDL_GameControllerOpen(e.cdevice.which);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stickX_ = static_cast<float>(e.caxis.value) / 32767.0f;
      break;
    case SDL_APP_LOWMEMORY:
      engine::Application::RaiseLowMemory();
      break;
    default:
      break;
  }
}

void SdlInput::Poll(float deltaTime) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
  if (!emulateTilt) return;
  // Emulated tilt: the keys lean at about one g per second; released, it levels out as fast.
  float target = (leanRight_.Any() ? 0.6f : 0.0f) - (leanLeft_.Any() ? 0.6f : 0.0f);
  if (std::fabs(stickX_) > 0.15f) target = stickX_ * 0.6f;
  float step = deltaTime * 1.2f;
  tilt_ += std::clamp(target - tilt_, -step, step);
  InputQueue::Acceleration({tilt_, 0.0f, -std::sqrt(std::max(0.0f, 1.0f - tilt_ * tilt_))});
}

}  // namespace app
