#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine::ui {
class Image;
class Slider;
}  // namespace engine::ui

namespace game {

// Colours in the hexcone model, every component 0..1 (hue as a fraction of the circle).
namespace hsv {
engine::Color ToRgb(float hue, float saturation, float value);
// Hue, saturation and value of a colour's red, green and blue (alpha ignored). A grey has hue 0
// and saturation 0; black has value 0.
engine::Vector3 FromRgb(const engine::Color& c);
}  // namespace hsv

// The decal editor's colour picker: three sliders for hue, saturation and value, whose
// backgrounds show the colours they would reach, and an event raised with the colour after every
// slider change.
class ColorPicker : public engine::Component {
 public:
  engine::Ref<engine::ui::Slider> sliderH;
  engine::Ref<engine::ui::Slider> sliderS;
  engine::Ref<engine::ui::Slider> sliderV;
  // The two ends of the saturation slider's background (saturation 0 and 1) and of the value
  // slider's (only the value-1 end is recoloured).
  engine::Ref<engine::ui::Image> backgroundS1;
  engine::Ref<engine::ui::Image> backgroundS2;
  engine::Ref<engine::ui::Image> backgroundV1;
  engine::Ref<engine::ui::Image> backgroundV2;
  // A swatch of the picked colour, when the layout has one.
  engine::Ref<engine::ui::Image> preview;

  engine::Event<engine::Color> onColorChanged;

  engine::Color CurrentColor() const { return currentColor_; }
  // Sets the colour and the sliders to it (see SetColor).
  void SetCurrentColor(const engine::Color& c);
  // The sliders to the colour's hue, saturation and value, in that order. Each slider that moves
  // raises its handler, so the event may be raised up to three times.
  void SetColor(const engine::Color& c);

  void OnHueChanged(float hue);
  void OnSaturationChanged(float sat);
  void OnValueChanged(float val);
  void UpdateCurrentColor();

  void Start() override;

 private:
  float H() const;
  float S() const;
  float V() const;
  void Raise();

  engine::Color currentColor_ = engine::Color::White();
  bool subscribed_ = false;
};

}  // namespace game
