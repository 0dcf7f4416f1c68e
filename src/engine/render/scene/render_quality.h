#pragma once

namespace engine {

// How much drawing work the renderer spends, set from the game's quality choice. High draws
// everything as made; lower settings trade detail for time where a slow device needs it.
struct RenderQuality {
  // Multiplies how tall every LodGroup looks before its level is picked: below 1 coarser levels
  // come nearer the camera.
  float lodBias = 1.0f;
  // Cameras that draw on the screen draw into a target this share of the screen's size (0.25
  // to 1), stretched over the screen before the UI is drawn at full size.
  float renderScale = 1.0f;
  // Whether renderers marked `detail` (soft shadows, small ornaments) draw.
  bool details = true;

  static RenderQuality High() { return {}; }
  static RenderQuality Medium() { return {0.7f, 1.0f, true}; }
  static RenderQuality Low() { return {0.4f, 0.6f, false}; }

  // What the renderer uses now. A world reset leaves it: it is the player's setting, not a
  // scene's.
  static RenderQuality current;

  friend bool operator==(const RenderQuality&, const RenderQuality&) = default;
};

inline RenderQuality RenderQuality::current{};

}  // namespace engine
