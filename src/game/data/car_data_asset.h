#pragma once

#include <memory>

#include "game/data/car_data.h"

namespace game {

// How many entries each part catalogue authors. The lengths of the first-run ownership arrays
// follow them, so the garage's catalogues must list exactly this many entries. Stickers have one
// entry more than sticker textures: index 0 means no sticker.
struct CatalogueSizes {
  static constexpr int kSpoilers = 6;
  static constexpr int kCarColors = 10;
  static constexpr int kRims = 8;
  static constexpr int kStickerTextures = 8;
  static constexpr int kStickers = kStickerTextures + 1;
  static constexpr int kHoods = 4;
  static constexpr int kExhausts = 4;
  static constexpr int kBaggages = 4;
  static constexpr int kWindowColors = 6;
  static constexpr int kGrills = 4;
};

// The authored first-run customisation of the live per-car record: one car, every ownership
// array as long as its catalogue, entry 0 of each kind owned and selected, nothing else owned.
CarData FirstRunCarData();

// The live per-car data asset shared by every save manager of the run: created from
// FirstRunCarData on first use and changed in place from then on (a save manager created when the
// menu scene loads again re-applies the stored record to this same asset). A world reset puts the
// first-run contents back.
std::shared_ptr<CarData> SharedCarDataAsset();

}  // namespace game
