#pragma once

#include <memory>

#include "content/car/car_materials.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/render/scene/texture.h"

namespace content::car {

// The scale the level car's appearance gives the rim copies it fits under a visual wheel; the
// visual wheels are made so that rims at this scale come out at their own size.
inline constexpr float kRimFitScale = 0.9f;

// How a player car is first shown. The garage and the level's appearance components change it
// afterwards through the named objects and the CarLook materials (see car_names.h).
struct CarVisualOptions {
  engine::Color paint = kDefaultPaint;
  engine::Color windowTint = kDefaultWindowTint;
  // Rim style fitted to the four wheels; -1 leaves them bare, for code that fits its own.
  int rim = 0;
  // Boot variant 0..3 (bit 0: lid baggageDoor2 instead of baggageDoor1; bit 1: contents
  // baggageInside2 instead of baggageInside1).
  int baggage = 0;
  // Grill variant 0..3 (bit 1: grill1 instead of grill0; bit 0: in the paint instead of the
  // black body material). Without grill objects the grill mount is left for a grill template.
  int grill = 0;
  bool grillObjects = true;
  // The sticker picture; none hides the sticker surface.
  std::shared_ptr<engine::Texture> sticker;
  // The decal picture laid over the paint (its "_DecalTex"); none shows plain paint.
  std::shared_ptr<engine::Texture> decals;
};

// The player's compact saloon with every named part (see car_names.h), under `parent` (null: a
// scene root). Its origin is on the ground under the middle of the car, facing +z. Its LodGroup
// draws the full cut while the car covers at least kPlayerFullDetailFrom of the view's height
// (the garage, the driver's seat and bonnet views), and further off (the chase view) the
// parked cars' cut simplified part by part (car_detail_levels.h), which looks the same at that
// size; rims have groups of their own (BuildRim).
engine::GameObject* BuildPlayerCarVisual(engine::Transform* parent, const CarVisualOptions& options = {});
inline constexpr float kPlayerFullDetailFrom = 0.8f;

// The same body in another colour as a still prop: body, closed doors and lid, grille, plates
// and wheels with steel rims; no mounts, lamps, anchors or variants. It is cut coarser than the
// player's car (CarMeshes::Parked()) and drawn by one renderer, on its child "batch" (see
// engine/render/scene/mesh_combiner.h); the parts' objects stay, their own renderers off. A
// LodGroup picks what draws by how tall the car looks (its length over the view's height):
// the batch as cut from kParkedFineBelow up, a simplified cut of it down to kParkedFarBelow,
// then the far car (far_car_mesh.h, on the child "far") simplified, and simplified further below
// kParkedDistantBelow (car_detail_levels.h). Its shadow has a renderer of its own, a detail that
// a low quality leaves out (as the player's car's).
engine::GameObject* BuildParkedCar(engine::Transform* parent, const engine::Color& color);
// At 720 pixels: a car about 580, 240 and 85 pixels long.
inline constexpr float kParkedFineBelow = 0.8f;
inline constexpr float kParkedFarBelow = 0.33f;
inline constexpr float kParkedDistantBelow = 0.12f;

engine::Prefab PlayerCarPrefab(CarVisualOptions options = {});
engine::Prefab ParkedCarPrefab(engine::Color color);

}  // namespace content::car
