#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "engine/core/math.h"

namespace game {

// Everything that makes one decal layer look as it does: what the configuration file keeps.
struct LayerSnapshot {
  int category = 0;
  int image = 0;
  engine::Vector3 position{0, 0, 0};
  float rotation = 0.0f;  // degrees
  float width = 0.1f;
  float height = 0.1f;
  engine::Color color = engine::Color::White();
  bool mirrored = false;

  bool operator==(const LayerSnapshot&) const = default;
};

// A layer's place: its area and its position in the area's stack (0 the bottom-most). Steps
// are undone strictly in reverse, so a place names the same layer again when its step is undone
// or redone.
struct LayerPlace {
  int area = 0;
  int slot = 0;
  bool operator==(const LayerPlace&) const = default;
};

// What the history changes: the decal layers, by place.
class LayerStore {
 public:
  virtual ~LayerStore() = default;
  virtual LayerSnapshot Read(LayerPlace place) const = 0;
  virtual void Write(LayerPlace place, const LayerSnapshot& look) = 0;
  // A new layer at `place`, the layers from that slot up moving one up.
  virtual void Insert(LayerPlace place, const LayerSnapshot& look) = 0;
  virtual void Remove(LayerPlace place) = 0;
};

// One edit of the decal editor.
struct LayerEdit {
  enum class Kind { Add, Delete, Touch, Colour, Mirror };
  Kind kind = Kind::Touch;
  LayerPlace place;
  LayerSnapshot before;  // Add: unused
  LayerSnapshot after;   // Delete: unused
};

// The decal editor's undo and redo: the last `capacity` edits (older ones are forgotten), and the
// edits undone since the last new one. Recording a new edit forgets what could be redone.
// Colour changes arrive while a slider is dragged; those of one layer that come within
// kColourMergeSeconds of each other are one step.
class EditHistory {
 public:
  static constexpr std::size_t kDefaultCapacity = 100;
  static constexpr double kColourMergeSeconds = 0.6;

  explicit EditHistory(std::size_t capacity = kDefaultCapacity) : capacity_(capacity == 0 ? 1 : capacity) {}

  // Records an edit already made. `now` (seconds) groups colour changes. An edit that changes
  // nothing (the same look before and after) is not a step.
  void Record(const LayerEdit& edit, double now = 0.0);

  bool CanUndo() const { return !done_.empty(); }
  bool CanRedo() const { return !undone_.empty(); }
  std::size_t undoCount() const { return done_.size(); }
  std::size_t redoCount() const { return undone_.size(); }
  std::size_t capacity() const { return capacity_; }

  // Reverses the last edit on `store` and returns it; nothing when there is none.
  std::optional<LayerEdit> Undo(LayerStore& store);
  // Makes the last undone edit again and returns it; nothing when there is none.
  std::optional<LayerEdit> Redo(LayerStore& store);
  void Clear();

 private:
  std::size_t capacity_;
  std::deque<LayerEdit> done_;
  std::deque<LayerEdit> undone_;
  double lastColourTime_ = -1e300;
};

}  // namespace game
