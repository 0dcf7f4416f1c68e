#pragma once

#include <memory>
#include <string_view>

#include "engine/platform/image.h"
#include "engine/render/scene/texture_2d.h"

namespace content::car {

// The sticker pictures, painted by code. A sticker is the band along the car's sides (on the
// doors, about 1.5 m long and 0.16 m tall), so each picture is a wide strip: u runs along the
// car (left to right as seen from either side), v across it. Transparent where the paint shows.
//   racing_stripes  two white stripes with a thin red one between them
//   flames          orange-to-yellow flames rising from the lower edge
//   number          a white roundel with a black racing number 7, twice
//   checker         a chequered band fading away towards one end
//   lightning       a yellow lightning bolt edged in black, end to end
//   waves           layered blue and teal waves
//   stars           a scatter of white and gold five-pointed stars
//   side_band       a graphite band with speed chevrons
inline constexpr int kStickerWidth = 512;
inline constexpr int kStickerHeight = 64;

// The picture of a design; empty for an unknown name.
engine::Image PaintSticker(std::string_view design);

// The same as a texture for the sticker material, painted once per design and shared; null for
// an unknown name.
std::shared_ptr<engine::Texture2D> StickerTexture(std::string_view design);

}  // namespace content::car
