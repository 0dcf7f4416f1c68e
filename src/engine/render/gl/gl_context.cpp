#include "engine/render/gl/gl_context.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <cstring>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kOffscreenDriver = "offscreen";

// The video subsystem comes up with the offscreen driver when asked for it. An already running
// video subsystem with another driver cannot serve an offscreen context.
bool InitVideo(bool offscreen) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    const char* current = SDL_GetCurrentVideoDriver();
    if (offscreen && (!current || std::strcmp(current, kOffscreenDriver) != 0)) {
      Log::Error("GL context: video is already running with the \"{}\" driver, not offscreen",
                 current ? current : "?");
      return false;
    }
    bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!ok) Log::Error("GL context: SDL video failed: {}", SDL_GetError());
    return ok;
  }
  // Override: an SDL_VIDEODRIVER variable in the environment must not pick another driver.
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
  // Ask for GL ES through EGL rather than through a desktop GL driver's ES profile.
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!ok) Log::Error("GL context: SDL video ({}) failed: {}", offscreen ? kOffscreenDriver : "default", SDL_GetError());
  // The driver choice is for this context only; a later window picks its own.
  if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  return ok;
}

void RequestAttributes(bool offscreen) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  // Offscreen pictures keep their alpha; a window with an alpha channel could be blended with
  // the desktop by a compositor.
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, offscreen ? 8 : 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

std::string GlString(GLenum name) {
  const GLubyte* text = glGetString(name);
  return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

std::unique_ptr<GlContext> GlContext::Create(const GlContextOptions& options) {
  if (options.width <= 0 || options.height <= 0) {
    Log::Error("GL context: size {} x {} is not valid", options.width, options.height);
    return nullptr;
  }
  if (!InitVideo(options.offscreen)) return nullptr;
  std::unique_ptr<GlContext> context(new GlContext());
  // Without a display SDL may fall back to the offscreen driver even for a window.
  const char* driver = SDL_GetCurrentVideoDriver();
  context->offscreen_ = options.offscreen || (driver && std::strcmp(driver, kOffscreenDriver) == 0);
  if (context->offscreen_ && !options.offscreen) {
    Log::Warning("GL context: no display; the window is drawn offscreen and is not visible");
  }
  RequestAttributes(context->offscreen_);

  Uint32 flags = SDL_WINDOW_OPENGL;
  if (context->offscreen_) {
    flags |= SDL_WINDOW_HIDDEN;
  } else {
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  context->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags);
  if (!context->window_) {
    Log::Error("GL context: cannot create the window: {}", SDL_GetError());
    return nullptr;
  }
  context->context_ = SDL_GL_CreateContext(context->window_);
  if (!context->context_) {
    Log::Error("GL context: cannot create a GL ES 3.0 context: {}", SDL_GetError());
    return nullptr;
  }
  if (!context->offscreen_) SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  Log::Info("GL context: {} on {} ({})", context->Version(), context->Renderer(),
            driver ? driver : "?");
  return context;
}

GlContext::~GlContext() {
  for (void* fence : frameFences_) glDeleteSync(static_cast<GLsync>(fence));
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 GlContext::DrawableSize() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return {width, height};
}

void GlContext::SwapBuffers() {
  if (!offscreen_) {
    SDL_GL_SwapWindow(window_);
    return;
  }
  // Offscreen there is no swap to hold the main thread back, and a software driver queues every
  // frame's commands (and the memory they hold) for its own threads: without a wait the queue,
  // and the process, grows frame after frame. So each frame ends with a fence, and the swap
  // waits on the fences of earlier frames until at most kFramesInFlight are unfinished, as a
  // window's swap chain would hold it.
  GLsync done = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  if (frameFences_.size() >= kFramesInFlight) {
    auto oldest = static_cast<GLsync>(frameFences_.front());
    frameFences_.erase(frameFences_.begin());
    constexpr GLuint64 kSecond = 1'000'000'000;
    GLenum status = GL_TIMEOUT_EXPIRED;
    // A frame cannot take a minute; past that the driver is stuck and waiting longer won't help.
    for (int seconds = 0; seconds < 60 && status == GL_TIMEOUT_EXPIRED; ++seconds) {
      status = glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, kSecond);
    }
    if (status == GL_WAIT_FAILED || status == GL_TIMEOUT_EXPIRED) {
      Log::Warning("GL context: an earlier frame did not finish (status {:#x})", status);
    }
    glDeleteSync(oldest);
  }
  frameFences_.push_back(done);
  glFlush();
}

std::string GlContext::Renderer() const { return GlString(GL_RENDERER); }
std::string GlContext::Version() const { return GlString(GL_VERSION); }

}  // namespace engine
