#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Transform;
}  // namespace engine

// Placing UI elements: anchor presets and the few ways the screens position things. Units are
// those of the 1920 x 1080 reference canvas.
namespace content::ui_kit {

using engine::Vector2;
using engine::ui::RectTransform;

// Where an element hangs in its parent: the anchor point (both anchors at it) and the pivot.
struct Anchor {
  Vector2 point;
  Vector2 pivot;
};

namespace anchor {
inline constexpr Anchor kTopLeft{{0, 1}, {0, 1}};
inline constexpr Anchor kTop{{0.5f, 1}, {0.5f, 1}};
inline constexpr Anchor kTopRight{{1, 1}, {1, 1}};
inline constexpr Anchor kLeft{{0, 0.5f}, {0, 0.5f}};
inline constexpr Anchor kCenter{{0.5f, 0.5f}, {0.5f, 0.5f}};
inline constexpr Anchor kRight{{1, 0.5f}, {1, 0.5f}};
inline constexpr Anchor kBottomLeft{{0, 0}, {0, 0}};
inline constexpr Anchor kBottom{{0.5f, 0}, {0.5f, 0}};
inline constexpr Anchor kBottomRight{{1, 0}, {1, 0}};
}  // namespace anchor

// Insets from the parent's edges, for stretched elements.
struct Insets {
  float left = 0, bottom = 0, right = 0, top = 0;
};

// A new UI element (an object with a RectTransform) under `parent`.
RectTransform* Element(std::string name, engine::Transform* parent);

// Hangs the element at an anchor point of its parent with a fixed size, `position` away.
RectTransform* Place(RectTransform* rect, const Anchor& at, Vector2 position, Vector2 size);
// Spreads the element over its parent, kept `insets` inside its edges.
RectTransform* Stretch(RectTransform* rect, const Insets& insets = {});
// Spreads the element across its parent's width along one edge (y anchor 0 bottom, 1 top),
// `height` tall, `y` away from that edge.
RectTransform* StretchAcross(RectTransform* rect, float edge, float y, float height, float sideInset = 0);

}  // namespace content::ui_kit
