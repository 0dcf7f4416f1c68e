#pragma once

#include <vector>

#include "content/car/car_materials.h"
#include "engine/core/component.h"
#include "engine/render/scene/mesh_renderer.h"

namespace content::car {

// On a car's root: the car's own materials, as the garage and the level car recolour them.
// `paint` is the garage's carPaintMat (and the level car's carMaterial), `window` its windowMat,
// `body` its carBodyMat (black plastic), `sticker` the sticker surface's material.
class CarLook : public engine::Component {
 public:
  MaterialPtr paint;
  MaterialPtr window;
  MaterialPtr body;
  MaterialPtr sticker;
};

// On the "sticker" object: the sticker's strips ride on the doors (so that they open with them);
// this object switches them on and off with itself, and lends them its renderer's material
// (also a material put in its place later, checked every frame).
class StickerSurface : public engine::Component {
 public:
  std::vector<engine::Ref<engine::MeshRenderer>> strips;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void ShowStrips(bool shown);
};

// On a part template painted in the car's colour: whenever the part is shown, the first
// material of each listed renderer becomes the paint of the car it is fitted to (the nearest
// CarLook above it). Away from a car it keeps its own neutral paint.
class PaintedPart : public engine::Component {
 public:
  std::vector<engine::Ref<engine::MeshRenderer>> renderers;

  void OnEnable() override;
};

}  // namespace content::car
