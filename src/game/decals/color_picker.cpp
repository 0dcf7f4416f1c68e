#include "game/decals/color_picker.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace game {

namespace hsv {

engine::Color ToRgb(float hue, float saturation, float value) {
  const float h = engine::mathf::Clamp01(hue), s = engine::mathf::Clamp01(saturation),
              v = engine::mathf::Clamp01(value);
  const float sector = h >= 1.0f ? 0.0f : h * 6.0f;
  const int i = static_cast<int>(std::floor(sector));
  const float f = sector - static_cast<float>(i);
  const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
  switch (i) {
    case 0: return {v, t, p, 1.0f};
    case 1: return {q, v, p, 1.0f};
    case 2: return {p, v, t, 1.0f};
    case 3: return {p, q, v, 1.0f};
    case 4: return {t, p, v, 1.0f};
    default: return {v, p, q, 1.0f};
  }
}

engine::Vector3 FromRgb(const engine::Color& c) {
  const float maxc = std::max({c.r, c.g, c.b}), minc = std::min({c.r, c.g, c.b});
  const float range = maxc - minc;
  const float value = maxc;
  const float saturation = maxc > 0.0f ? range / maxc : 0.0f;
  if (range <= 0.0f) return {0.0f, saturation, value};
  float hue;
  if (maxc == c.r) {
    hue = (c.g - c.b) / range;
  } else if (maxc == c.g) {
    hue = 2.0f + (c.b - c.r) / range;
  } else {
    hue = 4.0f + (c.r - c.g) / range;
  }
  hue /= 6.0f;
  if (hue < 0.0f) hue += 1.0f;
  return {hue, saturation, value};
}

}  // namespace hsv

void ColorPicker::Start() {
  if (subscribed_) return;
  subscribed_ = true;
  if (engine::ui::Slider* h = sliderH) h->onValueChanged.Subscribe(this, &ColorPicker::OnHueChanged);
  if (engine::ui::Slider* s = sliderS) s->onValueChanged.Subscribe(this, &ColorPicker::OnSaturationChanged);
  if (engine::ui::Slider* v = sliderV) v->onValueChanged.Subscribe(this, &ColorPicker::OnValueChanged);
}

float ColorPicker::H() const { return sliderH ? sliderH->value() : 0.0f; }
float ColorPicker::S() const { return sliderS ? sliderS->value() : 0.0f; }
float ColorPicker::V() const { return sliderV ? sliderV->value() : 1.0f; }

void ColorPicker::OnHueChanged(float hue) {
  if (engine::ui::Image* s1 = backgroundS1) s1->color = hsv::ToRgb(hue, 0.0f, V());
  if (engine::ui::Image* s2 = backgroundS2) s2->color = hsv::ToRgb(hue, 1.0f, V());
  if (engine::ui::Image* v2 = backgroundV2) v2->color = hsv::ToRgb(hue, S(), 1.0f);
  Raise();
}

void ColorPicker::OnSaturationChanged(float sat) {
  if (engine::ui::Image* v2 = backgroundV2) v2->color = hsv::ToRgb(H(), sat, 1.0f);
  Raise();
}

void ColorPicker::OnValueChanged(float val) {
  if (engine::ui::Image* s1 = backgroundS1) s1->color = hsv::ToRgb(H(), 0.0f, val);
  if (engine::ui::Image* s2 = backgroundS2) s2->color = hsv::ToRgb(H(), 1.0f, val);
  Raise();
}

void ColorPicker::UpdateCurrentColor() {
  currentColor_ = hsv::ToRgb(H(), S(), V());
  if (engine::ui::Image* swatch = preview) swatch->color = currentColor_;
}

void ColorPicker::Raise() {
  UpdateCurrentColor();
  onColorChanged.Invoke(currentColor_);
}

void ColorPicker::SetCurrentColor(const engine::Color& c) {
  currentColor_ = c;
  SetColor(c);
}

void ColorPicker::SetColor(const engine::Color& c) {
  // The handlers only hear the sliders once subscribed; subscribe now if the first frame is yet to come.
  Start();
  const engine::Vector3 target = hsv::FromRgb(c);
  if (engine::ui::Slider* h = sliderH) h->setValue(target.x);
  if (engine::ui::Slider* s = sliderS) s->setValue(target.y);
  if (engine::ui::Slider* v = sliderV) v->setValue(target.z);
  // Sliders that did not move leave the backgrounds and the swatch as they were: bring them up to date.
  if (engine::ui::Image* s1 = backgroundS1) s1->color = hsv::ToRgb(H(), 0.0f, V());
  if (engine::ui::Image* s2 = backgroundS2) s2->color = hsv::ToRgb(H(), 1.0f, V());
  if (engine::ui::Image* v2 = backgroundV2) v2->color = hsv::ToRgb(H(), S(), 1.0f);
  if (engine::ui::Image* swatch = preview) swatch->color = hsv::ToRgb(H(), S(), V());
}

}  // namespace game
