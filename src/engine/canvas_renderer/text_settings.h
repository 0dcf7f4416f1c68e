#pragma once

#include <string_view>

#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace engine::ui {

// How a Text is laid out in its rectangle (local units) when its glyphs are rendered at
// `pixelsPerUnit` screen pixels per unit.
TextLayoutSettings TextSettingsFor(const Text& text, const Rect& rect, float pixelsPerUnit);

// An input field's caret in the text's local units: a bar as tall as a line of the laid-out
// text, before the character at `caretIndex` (counted in code points) on the first line. Its
// edges fall on whole pixels relative to the rectangle's corner, as the glyphs' do. `fontSize`
// is the size the layout used.
Rect CaretRect(std::string_view text, int caretIndex, const Font& font, const TextLayoutSettings& settings,
               float fontSize);

}  // namespace engine::ui
