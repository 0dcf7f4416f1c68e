#pragma once

#include <cstdint>
#include <vector>

#include "engine/canvas_renderer/image_mesher.h"
#include "engine/canvas_renderer/text_mesher.h"
#include "engine/canvas_renderer/ui_batcher.h"
#include "engine/canvas_renderer/ui_textures.h"
#include "engine/render/material_params.h"
#include "engine/render/render_device.h"
#include "engine/render/scene/device_registry.h"
#include "engine/text/font_catalog.h"
#include "engine/ui/draw_item.h"

namespace engine::ui {

class Canvas;

// Draws the UI onto the screen: every active root canvas in sorting order, each canvas's
// graphics in hierarchy order (later siblings on top), mapped from canvas units to the screen's
// pixels by the canvas's scale.
//
// Images draw their sprite (or a flat panel of their colour, with rounded corners when asked)
// stretched, 9-sliced or cut to their fill amount; texts go through the text layout and the glyph
// atlas of fonts(); a focused input field's caret blinks after its text. Colours already carry
// selectable tints and canvas group alpha (see Canvas::BuildDrawList); items beneath a RectMask2D
// (such as a scroll view's viewport) are cut by a scissor rectangle. Edges are anti-aliased by a
// one-pixel feather; glyphs land on whole pixels.
//
// The frame's geometry is sorted into as few draw calls as the drawing order allows (one
// dynamic mesh per run of one texture), textures are uploaded once per picture and again when a
// glyph atlas page changes, and storage is reused from frame to frame. Works on any render
// device ("gl" or "software") through the "ui" program.
//
// The app installs it once, after the render system: CanvasRenderer::Install().
class CanvasRenderer {
 public:
  // Overlay order: over anything drawn over the cameras at the default order 0.
  static constexpr int kOverlayOrder = 100;

  struct FrameStats {
    int canvases = 0;
    int graphics = 0;  // draw items considered
    int pieces = 0;    // pieces of geometry kept after culling
    int drawCalls = 0;
    int vertices = 0;
    int textureUploads = 0;  // sprite pictures and atlas pages sent to the device
    int textLayouts = 0;     // texts laid out afresh (not reused)
  };

  CanvasRenderer();
  ~CanvasRenderer();
  CanvasRenderer(const CanvasRenderer&) = delete;
  CanvasRenderer& operator=(const CanvasRenderer&) = delete;

  // The renderer of the running game (made on first use, never destroyed).
  static CanvasRenderer& Main();
  // Adds Main() as an overlay of RenderSystem::Main() (again: nothing) and returns it.
  static CanvasRenderer& Install(int overlayOrder = kOverlayOrder);
  // Takes Main() off the render system's overlays.
  static void Uninstall();

  // Draws the canvases onto the device's current target (all of it). The device's resources are
  // bound to its serial: drawing on another device first releases them from the old one.
  void Render(const AttachedDevice& device);
  // Destroys the textures and meshes made on the current device (when it is still attached)
  // and forgets them.
  void ReleaseDeviceResources();

  // The fonts texts are drawn with, by a Text's font name: the bundled faces (loaded on first
  // use) and any added here.
  FontCatalog& fonts();
  const FrameStats& lastFrameStats() const { return stats_; }

 private:
  void DrawOverlay(RenderDevice& device);
  // Loads the bundled faces the first time the fonts are needed.
  void LoadFontsOnce();
  void Bind(const AttachedDevice& device);
  void BuildCanvas(const Canvas& canvas, int width, int height, RenderDevice& device);
  void BuildItem(const DrawItem& item, Vector2 pixelsPerUnit, RenderDevice& device);
  void Submit(RenderDevice& device, int width, int height);

  FontCatalog fonts_;
  bool fontsLoaded_ = false;
  UiBatcher batcher_;
  ImageMesher images_;
  TextMesher texts_;
  UiTextures textures_;
  std::vector<DrawItem> items_;
  // One mesh, its data and its material per run, kept between frames.
  std::vector<MeshHandle> meshes_;
  std::vector<MeshData> meshData_;
  std::vector<MaterialParams> materials_;
  std::uint64_t deviceSerial_ = 0;
  ShaderHandle shader_;
  FrameStats stats_;
  int overlayId_ = 0;
};

}  // namespace engine::ui
