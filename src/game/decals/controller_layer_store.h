#pragma once

#include <optional>

#include "game/decals/edit_history.h"

namespace game {

class DecalLayer;
class DecalsController;

// The undo history's view of the controller's layers: a layer by its area and its position in
// the area's stack, read as a snapshot, rewritten, made again or removed. Every change leaves
// the controller without a current layer and the touch handler's input off.
class ControllerLayerStore : public LayerStore {
 public:
  explicit ControllerLayerStore(DecalsController& controller) : dc_(controller) {}

  LayerSnapshot Read(LayerPlace place) const override;
  void Write(LayerPlace place, const LayerSnapshot& look) override;
  void Insert(LayerPlace place, const LayerSnapshot& look) override;
  void Remove(LayerPlace place) override;

  static LayerSnapshot Snapshot(const DecalLayer& layer);
  // Puts a snapshot's position (keeping the layer's depth), rotation, size, colour and mirror on
  // a layer of the same image.
  static void Apply(DecalLayer& layer, const LayerSnapshot& look);
  // Where a layer is; nothing when the controller has no such layer.
  static std::optional<LayerPlace> PlaceOf(const DecalsController& controller, const DecalLayer* layer);

 private:
  DecalLayer* At(LayerPlace place) const;

  DecalsController& dc_;
};

}  // namespace game
