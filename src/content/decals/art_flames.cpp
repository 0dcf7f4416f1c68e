#include <cmath>

#include "content/decals/decal_art.h"

namespace content::decals::art {
namespace {

// The shape of one flame lick: tongues reaching right from a base on the left edge.
struct FlameShape {
  int tongues;
  float length;  // of the longest tongue, in units (the picture is 2.4 units wide)
  float curl;    // how far the tips bend up (negative: down)
  float spread;  // of the tongues' lengths, 0 to 1
  float phase;   // picks which tongues are long
  float top = 0.12f, bottom = 0.88f;
};

// The outline: up the left edge, then for each tongue out to its tip and back to the valley
// before the next, the tongues bending as they go.
std::vector<Vector2> Outline(const FlameShape& f) {
  std::vector<Vector2> out;
  const float band = (f.bottom - f.top) / static_cast<float>(f.tongues);
  Vector2 valley{0.05f, f.bottom};
  out.push_back({0.05f, f.top});
  out.push_back(valley);
  for (int i = f.tongues - 1; i >= 0; --i) {
    const float t = static_cast<float>(i);
    const float centre = f.top + band * (t + 0.5f);
    const float wave = 0.5f + 0.5f * std::sin(f.phase + 2.1f * t);
    const float length = f.length * (1.0f - f.spread * wave);
    const Vector2 tip{0.1f + length, centre - f.curl * band * 1.2f};
    const Vector2 next{0.05f + length * 0.28f, f.top + band * t};
    // Out along the lower side of the tongue, bulging down, then back along its upper side.
    AppendQuadratic(out, valley, {valley.x + length * 0.62f, centre + band * 0.55f}, tip, 14, false);
    AppendQuadratic(out, tip, {next.x + length * 0.45f, centre - band * 0.05f}, i == 0 ? Vector2{0.05f, f.top} : next,
                    14, false);
    valley = next;
  }
  return out;
}

Drawing Flame(const FlameShape& f) {
  Drawing d;
  d.aspect = 2.4f;
  const std::vector<Vector2> outline = Outline(f);
  const Color edge = Color::FromBytes(90, 8, 4), red = Color::FromBytes(214, 32, 12), orange = Color::FromBytes(250, 128, 16),
              yellow = Color::FromBytes(255, 222, 70);
  d.Polygon(outline, edge).grow = 0.018f;
  d.Polygon(outline, red);
  d.Polygon(outline, orange).grow = -0.028f;
  Shape& core = d.Polygon(outline, yellow);
  core.grow = -0.06f;
  // The core burns white-hot near the base.
  core.fill = [yellow](Vector2 p) {
    const float t = std::clamp(p.x / 0.9f, 0.0f, 1.0f);
    return Color{1.0f, yellow.g + (1 - yellow.g) * (1 - t) * 0.7f, yellow.b + (0.85f - yellow.b) * (1 - t), 1.0f};
  };
  return d;
}

}  // namespace

std::vector<Drawing> Flames() {
  const FlameShape shapes[] = {
      {4, 2.1f, 0.35f, 0.45f, 0.0f},        {5, 2.2f, 0.5f, 0.35f, 1.0f},  {3, 2.0f, 0.25f, 0.3f, 2.0f},
      {6, 2.2f, 0.6f, 0.5f, 0.5f},          {4, 1.8f, -0.3f, 0.4f, 3.0f},  {5, 2.25f, 0.9f, 0.25f, 4.0f},
      {3, 2.2f, 0.0f, 0.55f, 1.6f, 0.25f, 0.75f}, {7, 2.2f, 0.45f, 0.6f, 2.6f},
  };
  std::vector<Drawing> all;
  for (const FlameShape& f : shapes) all.push_back(Flame(f));
  return all;
}

}  // namespace content::decals::art
