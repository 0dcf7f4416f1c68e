#pragma once

#include "engine/ui/rect_transform.h"

namespace game {
class ColorPicker;
}

namespace content::decal_editor {

// The colour picker's card inside `parent` (placed by the caller, 364 units tall): a swatch of
// the picked colour and three labelled sliders, hue over a painted colour circle, saturation and
// value over gradients between their two end images, which the picker recolours as the others
// move. Children: Colour/Swatch, Hue, Saturation, Value (each with Slider; the slider's
// Background holds the gradient's end images).
game::ColorPicker* BuildColourPicker(engine::ui::RectTransform* parent);

}  // namespace content::decal_editor
