#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/gl/gl_context.h"
#include "engine/render/render_device.h"

namespace engine {

enum class RenderBackend {
  GlWindow,     // GL ES 3 on a visible window
  GlOffscreen,  // GL ES 3 through SDL's offscreen driver (Mesa's software GL), no display needed
  Software,     // the CPU back end, no GL at all
};

std::string_view RenderBackendName(RenderBackend backend);

struct RenderOutputOptions {
  bool headless = false;
  // Headless only: a screenshot will be taken, so the screen must be drawn as a window would be.
  bool screenshot = false;
  int width = 1280;
  int height = 720;
  std::string title = "Marvek";
  bool fullscreen = false;
  bool vsync = true;
};

// Where the game draws: a render device with the window or offscreen surface it may need.
//
//   windowed                    GL on a window (offscreen when SDL finds no display); without GL,
//                               the software device, which draws but shows nothing.
//   headless with a screenshot  GL offscreen; without GL, the software device drawing the screen.
//   headless                    the software device, drawing only cameras with a target texture
//                               (nobody sees the screen, and they are what the game reads back).
class RenderOutput {
 public:
  static std::unique_ptr<RenderOutput> Create(const RenderOutputOptions& options);
  ~RenderOutput();
  RenderOutput(const RenderOutput&) = delete;
  RenderOutput& operator=(const RenderOutput&) = delete;

  RenderDevice& device() const { return *device_; }
  RenderBackend backend() const { return backend_; }
  // The GL context, null for the software device.
  GlContext* glContext() const { return context_.get(); }
  // Whether cameras on the screen and overlays are drawn at all.
  bool drawsScreen() const { return drawsScreen_; }
  // Shows the frame drawn (swaps a window's buffers; nothing otherwise).
  void Present();

 private:
  RenderOutput() = default;

  // Declared before the device, which must go first.
  std::unique_ptr<GlContext> context_;
  std::unique_ptr<RenderDevice> device_;
  RenderBackend backend_ = RenderBackend::Software;
  bool drawsScreen_ = true;
};

}  // namespace engine
