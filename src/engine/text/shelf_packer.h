#pragma once

#include <optional>
#include <vector>

namespace engine {

// Places rectangles into a fixed-size area in rows ("shelves"), the way glyphs of similar
// heights pack well. Positions are measured from the top-left corner; `gap` empty pixels are
// kept between neighbours and from the area's right and bottom edges.
class ShelfPacker {
 public:
  struct Position {
    int x = 0, y = 0;
  };

  ShelfPacker(int width, int height, int gap = 1);

  // Where a width x height rectangle goes; nothing when it no longer fits.
  std::optional<Position> Pack(int width, int height);
  void Clear();

  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  struct Shelf {
    int y = 0, height = 0, used = 0;
  };

  int width_, height_, gap_;
  int nextShelfY_ = 0;
  std::vector<Shelf> shelves_;
};

}  // namespace engine
