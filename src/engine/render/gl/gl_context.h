#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace engine {

struct GlContextOptions {
  // Offscreen: SDL's "offscreen" video driver, which renders through Mesa's EGL into a pbuffer
  // of the given size, with no display needed. Otherwise a visible window.
  bool offscreen = false;
  int width = 1280;
  int height = 720;
  std::string title = "Marvek";
  bool resizable = true;
  bool fullscreen = false;
  bool vsync = true;
};

// An OpenGL ES 3.0 context and the window (or offscreen surface) it draws to, made current on
// creation. One at a time per process; everything GL runs on the thread that made it.
class GlContext {
 public:
  // Nothing (and an error line naming SDL's reason) when no context can be made.
  static std::unique_ptr<GlContext> Create(const GlContextOptions& options);
  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  // True for an offscreen context, and for a window that SDL could only make offscreen (no display).
  bool IsOffscreen() const { return offscreen_; }
  SDL_Window* Window() const { return window_; }
  // Size of the default framebuffer in pixels (follows window resizes).
  glm::ivec2 DrawableSize() const;
  // Frames the driver may still be drawing when SwapBuffers returns offscreen: this one.
  static constexpr std::size_t kFramesInFlight = 1;

  // Shows the frame. Offscreen, where the picture is read back instead, it waits until the
  // frame before this one is drawn, so the driver never holds more than this frame's work.
  void SwapBuffers();
  // The driver's renderer and version strings, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
  std::string Renderer() const;
  std::string Version() const;

 private:
  GlContext() = default;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  bool offscreen_ = false;
  // GLsync of the frames swapped offscreen that may still be drawing, oldest first.
  std::vector<void*> frameFences_;
};

}  // namespace engine
