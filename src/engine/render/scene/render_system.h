#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/world.h"
#include "engine/render/render_device.h"
#include "engine/render/scene/camera_renderer.h"
#include "engine/render/scene/device_registry.h"
#include "engine/render/scene/render_output.h"

namespace engine {

class Camera;
class Material;
class Mesh;
class RenderTexture;

// The scene renderer, in the Render phase of each frame: every enabled camera in ascending
// depth into its target (cameras with a target texture first, so that the screen shows render
// textures drawn in the same frame), then the overlays (the UI) over the screen.
//
// There is one, Main(). It draws with the device it is given (SetDevice) or owns (SetOutput);
// without one, frames draw nothing. In a mode that does not draw the screen (headless without a
// screenshot), only cameras with a target texture draw.
//
// At a RenderQuality::current.renderScale below 1 the cameras that draw on the screen draw into
// a target of that share of the screen's size, which is then stretched over the screen (with
// bilinear filtering) before the overlays draw on it at full size: fewer pixels shaded for the
// scene, the UI as sharp as ever.
//
// The app's loop:
//   auto& renderer = RenderSystem::Install();
//   renderer.SetOutput(RenderOutput::Create({.headless = h, .screenshot = !file.empty()}));
//   each frame: world.Step(dt); renderer.Present();
//   at the end: if (!file.empty()) renderer.SaveScreenshot(file) (before the last Present for a
//   window); renderer.SetOutput(nullptr) before SDL goes away.
class RenderSystem final : public FrameSystem {
 public:
  static constexpr int kOrder = 1000;
  using Overlay = std::function<void(RenderDevice&)>;

  static RenderSystem& Main();
  // Adds Main() to the world's systems (again: nothing) and returns it.
  static RenderSystem& Install();

  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // Draws with `device` (not owned; null: none) from now on, dropping any owned output. The
  // caller keeps the device alive until it is replaced here.
  void SetDevice(RenderDevice* device, bool drawsScreen = true);
  // Draws with the output's device, owning the output (null: none).
  void SetOutput(std::unique_ptr<RenderOutput> output);
  RenderDevice* device() const { return attached_.device; }
  AttachedDevice attachedDevice() const { return attached_; }
  RenderOutput* output() const { return output_.get(); }
  bool drawsScreen() const { return drawsScreen_; }
  // Whether the coming frames draw the screen at all, in a mode that draws it (on by default).
  // Off, frames draw only the cameras with a target texture and a screenshot shows the last frame
  // drawn: a headless run draws the screen only on the frames a screenshot will be taken of.
  void SetScreenDrawing(bool draw) { screenDrawing_ = draw; }

  // The screen in pixels: the device's, or the application's screen size without a device.
  glm::ivec2 ScreenSize() const;

  // One frame: cameras, overlays, and a requested screenshot. The Render phase calls it.
  void RenderFrame();
  // Draws one camera now (see Camera::Render).
  bool RenderCamera(Camera& camera);
  // Counts of the last frame (and of cameras drawn on demand since it).
  const RenderStats& lastFrameStats() const { return stats_; }

  // Overlays draw after the cameras, in ascending order (equal orders in the order added), with
  // the screen as the target and the viewport all of it. They do not draw in a mode that does
  // not draw the screen. Returns an id for RemoveOverlay.
  int AddOverlay(Overlay overlay, int order = 0);
  void RemoveOverlay(int id);

  // Writes the screen as last drawn to a PNG now. For a window, call it before Present().
  // False (and an error line) without a device, in a mode that does not draw the screen, or
  // when the file cannot be written.
  bool SaveScreenshot(const std::filesystem::path& path);
  // Takes the screenshot at the end of the next frame drawn, before it is presented (for a key
  // pressed during the frame).
  void RequestScreenshot(std::filesystem::path path);

  // Shows the frame on a window (see RenderOutput::Present); nothing for a given device.
  void Present();

  void Render() override { RenderFrame(); }
  void Reset() override;
  int Order() const override { return kOrder; }

 private:
  RenderSystem() = default;
  ~RenderSystem() override;
  void Detach();
  // The target the screen's cameras draw into at `scale` (made, or remade for a new size).
  RenderTexture* ScaledScreen(float scale);
  // Stretches the scaled screen over the whole screen.
  void DrawScaledScreen();

  struct OverlayEntry {
    int id;
    int order;
    Overlay draw;
  };

  AttachedDevice attached_;
  std::unique_ptr<RenderOutput> output_;
  bool drawsScreen_ = true;
  bool screenDrawing_ = true;
  CameraRenderer cameraRenderer_;
  RenderStats stats_;
  std::vector<OverlayEntry> overlays_;
  int nextOverlayId_ = 1;
  std::optional<std::filesystem::path> requestedScreenshot_;
  std::vector<Camera*> cameraOrder_;  // scratch
  std::shared_ptr<RenderTexture> scaledScreen_;
  std::shared_ptr<Mesh> screenQuad_;
  std::shared_ptr<Material> screenCopy_;
};

}  // namespace engine
