#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/platform/image.h"

namespace content::theme {

// Helpers for painting resolution-independent shapes into pictures. Positions are in pixels
// with the origin at the picture's top-left corner and y growing downwards (image rows); a
// pixel's centre is at (x + 0.5, y + 0.5). Distances are signed: negative inside a shape.

float RoundedBoxDistance(engine::Vector2 p, engine::Vector2 center, engine::Vector2 halfSize, float radius);
float CircleDistance(engine::Vector2 p, engine::Vector2 center, float radius);
// Unsigned distance to a line segment.
float SegmentDistance(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b);

// Anti-aliased coverage (0..1) of a shape at a pixel centre from its signed distance there.
float Coverage(float signedDistance);

// 0 below edge0, 1 above edge1, a smooth S-curve between.
float SmoothStep(float edge0, float edge1, float x);

// A straight-alpha colour mixed in linear steps (t clamped to 0..1).
engine::Color Mix(const engine::Color& a, const engine::Color& b, float t);
engine::Rgba8 ToRgba8(const engine::Color& color);
// `top` laid over `bottom`, both straight alpha.
engine::Color Over(const engine::Color& top, const engine::Color& bottom);

// Paints every pixel from a function of the pixel centre.
void PaintPixels(engine::Image& image, const std::function<engine::Color(engine::Vector2)>& shade);
// Paints every pixel as the average of samples x samples points inside it, for shapes made of
// hard-edged regions (flags); colours are averaged by their alpha.
void PaintSupersampled(engine::Image& image, int samples, const std::function<engine::Color(engine::Vector2)>& shade);

}  // namespace content::theme
