#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/prefab.h"
#include "engine/render/scene/texture.h"

namespace game {

// The author-filled part catalogues, read-only to the game. Entry 0 of each template list is the
// part a new car has. Textures are shared pictures, given to materials as they are.
using Texture = std::shared_ptr<engine::Texture>;

struct SpoilerData {
  std::vector<engine::Prefab> spoilers;
};

// Car paint and window tint colours.
struct ColorData {
  std::vector<engine::Color> colors;
};

struct RimData {
  std::vector<engine::Prefab> rims;
};

// Sticker index 0 means no sticker; index k selects stickers[k - 1].
struct StickerData {
  std::vector<Texture> stickers;
};

struct HoodData {
  std::vector<engine::Prefab> hoods;
};

struct ExhaustData {
  std::vector<engine::Prefab> exhausts;
};

struct GrillData {
  std::vector<engine::Prefab> grills;
};

// Declared for the catalogue's completeness; no behaviour reads it.
struct ScoopData {
  std::vector<engine::Prefab> scoops;
};

// Declared for the catalogue's completeness; no behaviour reads it.
struct WrapData {
  std::vector<Texture> wraps;
};

}  // namespace game
