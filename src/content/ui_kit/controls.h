#pragma once

#include <string>

#include "content/ui_kit/graphics.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"

// Value controls in the theme's look.
namespace content::ui_kit {

// A horizontal slider from `minValue` to `maxValue`: a groove, a fill of the highlight colour and
// a round white handle. Place the returned slider's element.
engine::ui::Slider* AddSlider(std::string name, engine::Transform* parent, float minValue, float maxValue,
                              float value);

// A one-line text box on a light card, showing the localised hint of `placeholderKey` while
// empty. Place the returned field's element.
engine::ui::InputField* AddInputField(std::string name, engine::Transform* parent, std::string placeholderKey,
                                      int characterLimit);

}  // namespace content::ui_kit
