/*
 * Runs EditHistory against an in-memory layer store and checks both the layers and the number of
 * steps. The Editor helper applies an edit to the store first and then records it with the look
 * before and the look after. Undo and Redo are handed the same store and write those looks back,
 * so store and history must go through the same edits in the same order. The tests cover a full
 * round trip, the loss of redo steps after a new edit, the capacity limit, the merging of colour
 * drags, edits without effect and Clear.
 */
#include "game/decals/edit_history.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace game {
namespace {

// Layers as plain stacks, one per area, bottom-most first.
class FakeStore : public LayerStore {
 public:
  std::array<std::vector<LayerSnapshot>, 3> areas;

  LayerSnapshot Read(LayerPlace p) const override { return areas.at(p.area).at(p.slot); }
  void Write(LayerPlace p, const LayerSnapshot& look) override { areas.at(p.area).at(p.slot) = look; }
  void Insert(LayerPlace p, const LayerSnapshot& look) override {
    auto& stack = areas.at(p.area);
    // A slot equal to the size is valid and appends, which is how Editor::Add uses it. A negative
    // slot becomes a huge size_t and fails here too. On failure ASSERT returns from this function
    // only, so the stack stays as it was and the caller carries on.
    ASSERT_LE(static_cast<std::size_t>(p.slot), stack.size());
    stack.insert(stack.begin() + p.slot, look);
  }
  void Remove(LayerPlace p) override {
    auto& stack = areas.at(p.area);
    ASSERT_LT(static_cast<std::size_t>(p.slot), stack.size());
    stack.erase(stack.begin() + p.slot);
  }
};

LayerSnapshot Look(int image, float x = 0.5f) {
  LayerSnapshot s;
  s.image = image;
  s.position = {x, -0.5f, 1.0f};
  return s;
}

// The editor's way of making an edit: change the store, then record it.
struct Editor {
  FakeStore store;
  EditHistory history;

  void Add(int area, const LayerSnapshot& look) {
    const int slot = static_cast<int>(store.areas[area].size());
    store.Insert({area, slot}, look);
    history.Record({LayerEdit::Kind::Add, {area, slot}, {}, look});
  }
  void Delete(int area, int slot) {
    // Must be read before Remove: afterwards the layers above have slid down, and the slot holds
    // another layer or none.
    const LayerSnapshot was = store.Read({area, slot});
    store.Remove({area, slot});
    history.Record({LayerEdit::Kind::Delete, {area, slot}, was, {}});
  }
  void Change(LayerEdit::Kind kind, int area, int slot, const LayerSnapshot& look, double now = 0) {
    const LayerSnapshot was = store.Read({area, slot});
    store.Write({area, slot}, look);
    history.Record({kind, {area, slot}, was, look}, now);
  }
};

TEST(EditHistory, EveryKindOfEditUndoesAndRedoesInOrder) {
  Editor e;
  e.Add(0, Look(1));
  e.Add(0, Look(2));
  e.Add(2, Look(3));
  LayerSnapshot moved = Look(1, 0.7f);
  moved.rotation = 330;
  moved.width = 0.2f;
  e.Change(LayerEdit::Kind::Touch, 0, 0, moved);
  LayerSnapshot red = moved;
  red.color = {1, 0, 0, 1};
  e.Change(LayerEdit::Kind::Colour, 0, 0, red);
  LayerSnapshot mirrored = red;
  mirrored.mirrored = true;
  e.Change(LayerEdit::Kind::Mirror, 0, 0, mirrored);
  e.Delete(0, 0);  // the bottom-most layer of area 0, under image 2
  const auto final = e.store.areas;
  ASSERT_EQ(e.history.undoCount(), 7u);

  // Each undo gives back the state before its edit.
  std::vector<std::array<std::vector<LayerSnapshot>, 3>> states;
  while (e.history.CanUndo()) {
    // Saved before the undo, so states[0] is the result of all seven edits and states[1] is the
    // state just before the delete.
    states.push_back(e.store.areas);
    ASSERT_TRUE(e.history.Undo(e.store));
  }
  for (const auto& area : e.store.areas) EXPECT_TRUE(area.empty());
  EXPECT_FALSE(e.history.Undo(e.store));

  // Undoing the delete put the layer back under image 2, with its mirror and colour.
  while (e.history.CanRedo()) ASSERT_TRUE(e.history.Redo(e.store));
  EXPECT_EQ(e.store.areas, final);
  ASSERT_TRUE(e.history.Undo(e.store));
  ASSERT_EQ(e.store.areas[0].size(), 2u);
  EXPECT_EQ(e.store.areas[0][0], mirrored);
  EXPECT_EQ(e.store.areas[0][1].image, 2);
  EXPECT_EQ(states[1], e.store.areas);
}

TEST(EditHistory, ANewEditForgetsWhatCouldBeRedone) {
  Editor e;
  e.Add(1, Look(1));
  e.Add(1, Look(2));
  ASSERT_TRUE(e.history.Undo(e.store));
  EXPECT_TRUE(e.history.CanRedo());
  // Takes slot 1, which the undone add of image 2 had used. Redoing that add now would push a
  // third layer into the area.
  e.Add(1, Look(5));
  EXPECT_FALSE(e.history.CanRedo());
  EXPECT_FALSE(e.history.Redo(e.store));
  ASSERT_EQ(e.store.areas[1].size(), 2u);
  EXPECT_EQ(e.store.areas[1][1].image, 5);
}

TEST(EditHistory, KeepsTheLastStepsUpToItsCapacity) {
  Editor e;
  ASSERT_GE(e.history.capacity(), 50u);
  e.Add(0, Look(0));
  // With a capacity of 50 this makes 70 moves, 71 steps with the add. The oldest 21 drop out, the
  // add and moves 1 to 20, so the earliest move left is number 21, which found x at 0.020.
  const int edits = static_cast<int>(e.history.capacity()) + 20;
  // All these moves carry time 0 and still count as separate steps, unlike colour changes close in
  // time.
  for (int i = 1; i <= edits; ++i) e.Change(LayerEdit::Kind::Touch, 0, 0, Look(0, 0.001f * static_cast<float>(i)));
  EXPECT_EQ(e.history.undoCount(), e.history.capacity());
  int undone = 0;
  while (e.history.Undo(e.store)) ++undone;
  EXPECT_EQ(undone, static_cast<int>(e.history.capacity()));
  // The oldest steps (the add and the first moves) are forgotten; the layer stays where the
  // earliest remembered move found it.
  ASSERT_EQ(e.store.areas[0].size(), 1u);
  EXPECT_FLOAT_EQ(e.store.areas[0][0].position.x, 0.001f * 20.0f);
}

TEST(EditHistory, ColourChangesOfOneDragAreOneStep) {
  Editor e;
  e.Add(0, Look(0));
  LayerSnapshot c = Look(0);
  for (int i = 0; i < 10; ++i) {
    c.color = {0.1f * static_cast<float>(i), 0, 0, 1};
    // The times run from 1.0 to 1.9, 0.1 apart. The first colour, black, already differs from the
    // white of Look, so it opens the step that the other nine join.
    e.Change(LayerEdit::Kind::Colour, 0, 0, c, 1.0 + 0.1 * i);  // a slider dragged over a second
  }
  EXPECT_EQ(e.history.undoCount(), 2u);
  // A pause starts a new step; so does another layer.
  c.color = {0, 1, 0, 1};
  // 3.1 seconds after the last colour of the drag.
  e.Change(LayerEdit::Kind::Colour, 0, 0, c, 5.0);
  EXPECT_EQ(e.history.undoCount(), 3u);
  ASSERT_TRUE(e.history.Undo(e.store));
  EXPECT_EQ(e.store.areas[0][0].color, (engine::Color{0.1f * 9.0f, 0, 0, 1}));
  ASSERT_TRUE(e.history.Undo(e.store));
  // The merged step keeps the colour from before the drag's first change, so one undo skips all
  // ten slider values.
  EXPECT_EQ(e.store.areas[0][0].color, engine::Color::White());
}

TEST(EditHistory, AnEditThatChangesNothingIsNoStepAndClearForgetsAll) {
  Editor e;
  e.Add(0, Look(0));
  e.Change(LayerEdit::Kind::Touch, 0, 0, Look(0));
  EXPECT_EQ(e.history.undoCount(), 1u);
  // Leaves the add waiting to be redone, so that Clear has a redo step to forget.
  ASSERT_TRUE(e.history.Undo(e.store));
  e.history.Clear();
  EXPECT_FALSE(e.history.CanUndo());
  EXPECT_FALSE(e.history.CanRedo());
}

}  // namespace
}  // namespace game
