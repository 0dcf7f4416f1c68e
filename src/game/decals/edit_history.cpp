/*
 * Keeps two stacks of edits, done and undone, and replays them on a LayerStore. Undo and Redo each
 * move one edit from the end of one stack to the end of the other, applying its opposite or the
 * edit itself on the way; Record adds to the first stack without touching the store.
 */
#include "game/decals/edit_history.h"

namespace game {

void EditHistory::Record(const LayerEdit& edit, double now) {
  const bool changes = edit.kind == LayerEdit::Kind::Add || edit.kind == LayerEdit::Kind::Delete ||
                       !(edit.before == edit.after);
  // Returning before the clear below keeps the redo steps.
  if (!changes) return;
  undone_.clear();
  if (edit.kind == LayerEdit::Kind::Colour) {
    // The gap is measured from the previous colour change, not from the step's start: changes at
    // 0, 0.5 and 1.0 s make one step, with the first `before` and the last `after`.
    const bool merges = !done_.empty() && done_.back().kind == LayerEdit::Kind::Colour &&
                        done_.back().place == edit.place && now - lastColourTime_ <= kColourMergeSeconds;
    lastColourTime_ = now;
    if (merges) {
      done_.back().after = edit.after;
      return;
    }
  }
  done_.push_back(edit);
  while (done_.size() > capacity_) done_.pop_front();
}

std::optional<LayerEdit> EditHistory::Undo(LayerStore& store) {
  if (done_.empty()) return std::nullopt;
  LayerEdit edit = done_.back();
  done_.pop_back();
  switch (edit.kind) {
    case LayerEdit::Kind::Add: store.Remove(edit.place); break;
    case LayerEdit::Kind::Delete: store.Insert(edit.place, edit.before); break;
    default: store.Write(edit.place, edit.before); break;
  }
  undone_.push_back(edit);
  // A colour change after an undo starts a step of its own.
  lastColourTime_ = -1e300;
  return edit;
}

std::optional<LayerEdit> EditHistory::Redo(LayerStore& store) {
  if (undone_.empty()) return std::nullopt;
  LayerEdit edit = undone_.back();
  undone_.pop_back();
  switch (edit.kind) {
    case LayerEdit::Kind::Add: store.Insert(edit.place, edit.after); break;
    case LayerEdit::Kind::Delete: store.Remove(edit.place); break;
    default: store.Write(edit.place, edit.after); break;
  }
  done_.push_back(edit);
  lastColourTime_ = -1e300;
  return edit;
}

void EditHistory::Clear() {
  done_.clear();
  undone_.clear();
  lastColourTime_ = -1e300;
}

}  // namespace game
