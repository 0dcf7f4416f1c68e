#include "engine/text/shelf_packer.h"

#include <algorithm>

namespace engine {

ShelfPacker::ShelfPacker(int width, int height, int gap)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), gap_(std::max(gap, 0)) {}

void ShelfPacker::Clear() {
  nextShelfY_ = 0;
  shelves_.clear();
}

std::optional<ShelfPacker::Position> ShelfPacker::Pack(int width, int height) {
  if (width < 0 || height < 0) return std::nullopt;
  const int w = width + gap_, h = height + gap_;
  if (w > width_ || h > height_) return std::nullopt;

  // The shelf that wastes the least height; a shelf much taller than the rectangle is only
  // used when no new shelf can be opened.
  Shelf* best = nullptr;
  Shelf* anyFit = nullptr;
  for (Shelf& shelf : shelves_) {
    if (shelf.height < h || shelf.used + w > width_) continue;
    if (!anyFit || shelf.height < anyFit->height) anyFit = &shelf;
    if (shelf.height <= h + h / 2 + 2 && (!best || shelf.height < best->height)) best = &shelf;
  }
  if (!best && nextShelfY_ + h <= height_) {
    shelves_.push_back({nextShelfY_, h, 0});
    nextShelfY_ += h;
    best = &shelves_.back();
  }
  if (!best) best = anyFit;
  if (!best) return std::nullopt;
  Position at{best->used, best->y};
  best->used += w;
  return at;
}

}  // namespace engine
