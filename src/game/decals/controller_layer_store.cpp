/*
 * Converts between the controller's live layers and the plain snapshots the undo history works
 * with. A layer is addressed by area and slot instead of by pointer, so a place keeps its meaning
 * after the layer there is destroyed and made again. Read, Write and Remove resolve the place
 * through At and treat a miss as nothing to do, Read then giving a default snapshot. Insert and
 * Remove run through the controller's own add and remove calls, then clear its selection.
 */
#include "game/decals/controller_layer_store.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "game/decals/decal_category.h"
#include "game/decals/decal_layer.h"
#include "game/decals/decals_controller.h"
#include "game/decals/uv_area.h"

namespace game {

LayerSnapshot ControllerLayerStore::Snapshot(const DecalLayer& layer) {
  LayerSnapshot look;
  // A layer without a category is recorded as category 0.
  look.category = layer.category ? layer.category->index : 0;
  look.image = layer.textureIndex;
  look.position = layer.GetPosition();
  look.rotation = layer.GetRotation();
  look.width = layer.GetWidth();
  look.height = layer.GetHeight();
  look.color = layer.color;
  look.mirrored = layer.flippedH;
  return look;
}

void ControllerLayerStore::Apply(DecalLayer& layer, const LayerSnapshot& look) {
  // The snapshot's z is ignored: depth follows the quad's present place in the stack, which may
  // have changed since the snapshot was taken.
  layer.SetPosition({look.position.x, look.position.y, layer.ComputeLayerDepth()});
  layer.SetRotation(look.rotation);
  layer.SetWidth(look.width);
  layer.SetHeight(look.height);
  layer.SetColor(look.color);
  layer.FlipHorizontally(look.mirrored);
}

// The pointer is only compared, never dereferenced.
std::optional<LayerPlace> ControllerLayerStore::PlaceOf(const DecalsController& controller, const DecalLayer* layer) {
  if (!layer) return std::nullopt;
  for (std::size_t a = 0; a < controller.uvAreas.size(); ++a) {
    const auto& layers = controller.uvAreas[a].layers;
    for (std::size_t k = 0; k < layers.size(); ++k) {
      if (layers[k].get() == layer) return LayerPlace{static_cast<int>(a), static_cast<int>(k)};
    }
  }
  return std::nullopt;
}

DecalLayer* ControllerLayerStore::At(LayerPlace place) const {
  if (place.area < 0 || place.area >= static_cast<int>(dc_.uvAreas.size())) return nullptr;
  const auto& layers = dc_.uvAreas[static_cast<std::size_t>(place.area)].layers;
  if (place.slot < 0 || place.slot >= static_cast<int>(layers.size())) return nullptr;
  return layers[static_cast<std::size_t>(place.slot)].get();
}

LayerSnapshot ControllerLayerStore::Read(LayerPlace place) const {
  const DecalLayer* layer = At(place);
  return layer ? Snapshot(*layer) : LayerSnapshot{};
}

void ControllerLayerStore::Write(LayerPlace place, const LayerSnapshot& look) {
  if (DecalLayer* layer = At(place)) Apply(*layer, look);
}

void ControllerLayerStore::Insert(LayerPlace place, const LayerSnapshot& look) {
  if (place.area < 0 || place.area >= static_cast<int>(dc_.uvAreas.size())) return;
  dc_.SetCurrentArea(place.area);
  DecalLayer* layer = dc_.AddLayerNew(place.area, look.image, look.category);
  // Done before the null check, so a failed add also ends without a current layer.
  dc_.SetCurrentLayer(-1);
  dc_.StopFingerInput();
  if (!layer) return;
  // The new layer is on top; move it down to its slot, in the list and among the quads.
  auto& layers = dc_.uvAreas[static_cast<std::size_t>(place.area)].layers;
  const int count = static_cast<int>(layers.size());
  const int slot = std::clamp(place.slot, 0, count - 1);
  // With layers A B C and the new D, slot 1 gives A D B C.
  std::rotate(layers.begin() + slot, layers.end() - 1, layers.end());
  // Siblings run opposite to the list: slot 1 of 4 is sibling 2.
  if (engine::Transform* quad = layer->transform1_Diffuse) quad->SetSiblingIndex(count - 1 - slot);
  // The move changed several sibling indices, and depth is computed from them.
  for (const auto& each : layers) each->UpdateZ();
  Apply(*layer, look);
}

void ControllerLayerStore::Remove(LayerPlace place) {
  DecalLayer* layer = At(place);
  if (!layer) return;
  // RemoveCurrentLayer takes no argument, so the target must be selected first.
  dc_.SetCurrentArea(place.area);
  dc_.SetCurrentLayer(layer);
  dc_.RemoveCurrentLayer();
  dc_.SetCurrentLayer(-1);
  dc_.StopFingerInput();
}

}  // namespace game
