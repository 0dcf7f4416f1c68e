#pragma once

#include "engine/core/math.h"
#include "engine/platform/image.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace engine {

// Draws laid-out text into a picture on the CPU, blending the glyphs over what is there in one
// colour: for text baked into textures (a number plate) and for previews. Layout units map to
// pixels by `pixelsPerUnit`, with layout (0, 0) at the picture's bottom-left corner.
void PaintText(Image& target, const TextLayout& layout, const GlyphAtlas& atlas, const Color& color,
               float pixelsPerUnit = 1);

// Blends a colour over a pixel with the given coverage (0..1), neither premultiplied.
Rgba8 BlendOver(Rgba8 destination, const Color& color, float coverage);

}  // namespace engine
