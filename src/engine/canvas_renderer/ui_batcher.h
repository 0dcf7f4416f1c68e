#pragma once

#include <cstdint>
#include <vector>

#include "engine/canvas_renderer/ui_geometry.h"
#include "engine/render/mesh_data.h"
#include "engine/render/render_types.h"
#include "engine/ui/rect.h"

namespace engine::ui {

// A clip rectangle in whole screen pixels, y up from the bottom-left corner.
struct PixelClip {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  friend bool operator==(const PixelClip&, const PixelClip&) = default;
};

// What a piece of geometry is drawn with: a texture (none: the devices' white fallback), or a
// page of the glyph atlas (resolved to its texture when the draws are made), and an optional
// scissor rectangle.
struct UiMaterialKey {
  TextureHandle texture;
  int atlasPage = -1;
  bool clipped = false;
  PixelClip clip;
  friend bool operator==(const UiMaterialKey&, const UiMaterialKey&) = default;
};

// A run of pieces that one draw call draws.
struct UiRun {
  UiMaterialKey key;
  std::uint32_t firstPiece = 0;  // into the sorted order
  std::uint32_t pieceCount = 0;
  std::uint32_t vertexCount = 0;
};

// Collects the frame's geometry in pieces (one graphic, or one atlas page of a text) in draw
// order, then regroups them into as few runs of one material as the drawing order allows:
// a piece may move past later pieces that it does not overlap, never past one it overlaps, so
// the picture is the same as drawing every piece in order.
class UiBatcher {
 public:
  // Starts a frame on a screen of the given size in pixels.
  void Begin(int screenWidth, int screenHeight);
  UiGeometry& geometry() { return geometry_; }

  // Geometry added between these two calls forms one piece. A piece entirely outside the screen
  // or its clip rectangle is dropped; one entirely inside its clip rectangle needs no scissor.
  void BeginPiece(const UiMaterialKey& key);
  void EndPiece();

  // Orders the pieces and groups them into runs.
  const std::vector<UiRun>& MakeRuns();
  // The triangles of a run, with their positions in pixels (z = 0). Reuses `out`'s storage.
  void FillMesh(const UiRun& run, MeshData& out) const;

  std::size_t pieceCount() const { return pieces_.size(); }

 private:
  struct Piece {
    UiMaterialKey key;
    std::uint32_t firstVertex = 0, vertexEnd = 0;
    std::uint32_t firstIndex = 0, indexEnd = 0;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // bounds in pixels
    int depth = 0;
    int keyId = 0;
  };

  static bool Overlap(const Piece& a, const Piece& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
  }
  int KeyId(const UiMaterialKey& key);

  int screenWidth_ = 0, screenHeight_ = 0;
  UiGeometry geometry_;
  std::vector<Piece> pieces_;
  Piece open_;
  std::vector<UiMaterialKey> keys_;  // distinct keys of the frame, by id
  std::vector<std::uint32_t> order_;
  std::vector<UiRun> runs_;
};

}  // namespace engine::ui
