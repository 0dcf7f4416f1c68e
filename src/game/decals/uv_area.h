#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/decals/decal_rect.h"

namespace game {

class DecalLayer;

// A rectangular region of the car body texture that holds a stack of decal layers. The editor's
// views show areas 0, 1 and 2 (left side, roof, right side). Layers are clipped to `rect`.
//
// `layers` is in drawing order, bottom-most first: a new layer is appended and becomes the first
// child of the area's container, so the layer at list position k has sibling index
// (count - 1 - k) and the last one is the top-most (sibling index 0).
class UVArea {
 public:
  UVArea() = default;
  // Copies the identifier, name, rectangle and default decal rectangle of `source`; the other
  // fields take their defaults and no layers are copied.
  UVArea(const UVArea& source);
  // An area of the square (0.4, 0.4)-(0.6, 0.6) whose new decals take 40 % of its size about its
  // centre: (0.46, 0.46, 0.08, 0.08).
  UVArea(std::int32_t i, std::string n);
  UVArea(std::int32_t i, std::string n, const DecalRect& r, const DecalRect& r1, const engine::Color& c1,
         const engine::Color& c2, float s);
  UVArea(UVArea&& other) noexcept;
  UVArea& operator=(UVArea&& other) noexcept;
  UVArea& operator=(const UVArea&) = delete;
  ~UVArea();

  std::string name;  // in object names: "Layers " + name, "Content " + name
  DecalRect rect;
  DecalRect defaultDecalRect;  // where a new layer is centred, and its size
  // Carried with the area; the decal editor does not read them.
  bool doubleColor = false;
  engine::Color color1 = engine::Color::Black();
  engine::Color color2 = engine::Color::White();
  float smoothness = 0.9f;
  std::vector<std::unique_ptr<DecalLayer>> layers;

  std::int32_t GetId() const { return id_; }
  // The shorter side of `rect` over its longer side (at most 1).
  float GetRatio() const;
  // The top-most layer; null (with a log line naming the area) when there is none.
  DecalLayer* GetTopLayer() const;
  // The bottom-most layer; null when there is none.
  DecalLayer* GetBottomLayer() const;
  int layerCount() const { return static_cast<int>(layers.size()); }

 private:
  std::int32_t id_ = 0;
};

}  // namespace game
