#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/render/scene/material.h"

namespace content::car {

using MaterialPtr = std::shared_ptr<engine::Material>;

// Default colours of a new car.
inline constexpr engine::Color kDefaultPaint{0.72f, 0.08f, 0.06f, 1.0f};
inline constexpr engine::Color kDefaultWindowTint{0.10f, 0.13f, 0.16f, 0.55f};
// The window glass's own glow, a reflection of the sky, whatever the tint.
inline constexpr engine::Color kWindowSheen{0.20f, 0.25f, 0.31f, 1.0f};

// The materials a car is drawn with, all of the "lit" program. Each car has its own paint,
// window and sticker materials (the garage recolours them); the others are shared by every car.
// Material names, for code that looks them up: "carPaint", "window", "sticker", "carBody" (black
// plastic: window frames, bumpers, grille backing), "chrome", "underbody", "interior", "seat",
// "tyre", "rim", "headlightLens", "tailLens", "indicatorLens", "reverseLens", "plate", and the
// glowing lamps "headlightOn", "tailOn", "brakeOn", "reverseOn", "indicatorOn", and "carShadow".
struct CarMaterials {
  MaterialPtr paint;    // colour set by the garage; "_DecalTex" takes the decal texture
  MaterialPtr window;   // tinted, transparent, seen from both sides
  MaterialPtr sticker;  // transparent; "_MainTex" takes the sticker picture
  MaterialPtr body, chrome, under, interior, seat, tyre, rim;
  MaterialPtr headlightLens, tailLens, indicatorLens, reverseLens, plate;
  MaterialPtr headlightOn, tailOn, brakeOn, reverseOn, indicatorOn;
  MaterialPtr shadow;  // soft dark patch on the ground under the car
};

// A fresh set for one car: its own paint, window and sticker materials, the shared rest.
CarMaterials MakeCarMaterials(const engine::Color& paint, const engine::Color& windowTint);
// The shared ones alone (paint, window and sticker are null).
const CarMaterials& SharedCarMaterials();

}  // namespace content::car
