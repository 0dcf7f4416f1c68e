#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/image.h"

namespace content::decals {

using engine::Color;
using engine::Vector2;

// A decal picture as a list of filled shapes, painted in order, each over the ones before
// (or cutting them away). Coordinates are in units of the picture's height, from its top-left
// corner, y growing downwards: x runs from 0 to `aspect`, y from 0 to 1. Painting measures the
// distance from every pixel centre to each shape's edge, so the edges are smooth at any size.
struct Shape {
  enum class Kind { Polygon, Circle, Stroke, Box };
  Kind kind = Kind::Polygon;
  std::vector<Vector2> points;  // Polygon: the outline; Stroke: the line through them
  Vector2 center{0, 0};         // Circle, Box
  Vector2 halfSize{0, 0};       // Box
  float radius = 0;             // Circle: radius; Stroke: half the line's width; Box: corner radius
  float angle = 0;              // Box: degrees, clockwise on the picture
  // Grows the shape by this much (negative: shrinks it); a ring is a circle with `hollow`.
  float grow = 0;
  // Above 0: only a band of this width along the edge is filled (an outline, a ring).
  float hollow = 0;
  bool closed = false;  // Stroke: back to the first point
  bool cut = false;     // removes what is under it instead of painting
  Color color = Color::White();
  // Instead of `color`: a colour that depends on the place.
  std::function<Color(Vector2)> fill;
};

struct Drawing {
  float aspect = 1.0f;  // width over height
  std::vector<Shape> shapes;

  Shape& Polygon(std::vector<Vector2> points, Color color = Color::White());
  Shape& Circle(Vector2 center, float radius, Color color = Color::White());
  Shape& Ring(Vector2 center, float radius, float width, Color color = Color::White());
  Shape& Stroke(std::vector<Vector2> points, float halfWidth, Color color = Color::White());
  Shape& Box(Vector2 center, Vector2 halfSize, float cornerRadius, float angle = 0, Color color = Color::White());
};

// A new, empty drawing of that aspect at the end of `list`.
Drawing& AddDrawing(std::vector<Drawing>& list, float aspect = 1.0f);

// Paints the drawing into a picture `height` pixels high (and height x aspect wide). Pixels no
// shape covers are clear, with the colour of the first shape so that filtering at the edges does
// not darken them.
engine::Image Paint(const Drawing& drawing, int height);

// Points of a quadratic and a cubic curve, `steps` segments, the end point included (the start
// only when `withStart`).
void AppendQuadratic(std::vector<Vector2>& out, Vector2 a, Vector2 control, Vector2 b, int steps, bool withStart);
void AppendCubic(std::vector<Vector2>& out, Vector2 a, Vector2 c1, Vector2 c2, Vector2 b, int steps, bool withStart);
// A blade along a cubic curve: `width` wide at its start, narrowing to a point at its end.
std::vector<Vector2> Blade(Vector2 a, Vector2 c1, Vector2 c2, Vector2 b, float width, int steps = 24);
// The same points mirrored about the vertical line x = axis (in reverse order, so a closed
// outline keeps its direction).
std::vector<Vector2> MirroredX(const std::vector<Vector2>& points, float axis);
// A regular star or polygon: `points` tips at `outer`, with inner corners at `inner` (equal to
// outer: a regular polygon), the first tip straight up from `center`.
std::vector<Vector2> Star(Vector2 center, int points, float outer, float inner, float turnDegrees = 0);

}  // namespace content::decals
