#include <string_view>

#include "content/decals/decal_art.h"

namespace content::decals::art {
namespace {

// Numerals and capitals drawn as thick strokes on a 0..1 box, white with a black edge, the
// squared style of racing numbers. A glyph is strokes: lists of box points.
using Glyph = std::vector<std::vector<Vector2>>;

constexpr float kAspect = 0.78f;
constexpr float kHalfWidth = 0.075f;  // of a stroke, in units of the picture's height
constexpr float kEdge = 0.035f;

Vector2 InBox(Vector2 p) {
  // The box, inset so that the strokes and their edges stay inside the picture.
  const float inset = kHalfWidth + kEdge + 0.02f;
  return {inset + p.x * (kAspect - 2 * inset), inset + p.y * (1 - 2 * inset)};
}

Drawing Draw(const Glyph& glyph) {
  Drawing d;
  d.aspect = kAspect;
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& stroke : glyph) {
      std::vector<Vector2> points;
      for (Vector2 p : stroke) points.push_back(InBox(p));
      Shape& s = d.Stroke(points, kHalfWidth, pass == 0 ? Color::FromBytes(18, 18, 20) : Color::White());
      if (pass == 0) s.grow = kEdge;
    }
  }
  return d;
}

// Corners and middles of the box.
constexpr Vector2 TL{0, 0}, TR{1, 0}, ML{0, 0.5f}, MR{1, 0.5f}, BL{0, 1}, BR{1, 1}, TM{0.5f, 0}, BM{0.5f, 1};

}  // namespace

std::vector<Drawing> Numbers() {
  const Glyph digits[] = {
      {{TL, TR, BR, BL, TL}, {{0.78f, 0.2f}, {0.22f, 0.8f}}},
      {{{0.2f, 0.22f}, {0.55f, 0}, {0.55f, 1}}, {{0.2f, 1}, {0.9f, 1}}},
      {{TL, TR, MR, ML, BL, BR}},
      {{TL, TR, BR, BL}, {{0.3f, 0.5f}, MR}},
      {{TL, {0, 0.62f}, {1, 0.62f}}, {{0.75f, 0.3f}, {0.75f, 1}}},
      {{TR, TL, ML, MR, BR, BL}},
      {{TR, TL, BL, BR, MR, ML}},
      {{TL, TR, {0.4f, 1}}},
      {{TL, TR, BR, BL, TL}, {ML, MR}},
      {{BL, BR, TR, TL, ML, MR}},
  };
  std::vector<Drawing> all;
  for (const Glyph& g : digits) all.push_back(Draw(g));
  return all;
}

std::vector<Drawing> Letters() {
  const Glyph letters[] = {
      {{BL, TM, BR}, {{0.24f, 0.62f}, {0.76f, 0.62f}}},     // A
      {{TR, TL, BL, BR}, {ML, {0.78f, 0.5f}}},              // E
      {{TR, TL, BL}, {ML, {0.78f, 0.5f}}},                  // F
      {{TL, BL}, {TR, BR}, {ML, MR}},                       // H
      {{TL, BL}, {TR, {0, 0.58f}}, {{0.3f, 0.4f}, BR}},     // K
      {{TL, BL, BR}},                                       // L
      {{BL, TL, {0.5f, 0.55f}, TR, BR}},                    // M
      {{BL, TL, BR, TR}},                                   // N
      {{TL, TR}, {TM, BM}},                                 // T
      {{TL, BM, TR}},                                       // V
      {{TL, {0.25f, 1}, {0.5f, 0.42f}, {0.75f, 1}, TR}},    // W
      {{TL, BR}, {TR, BL}},                                 // X
      {{TL, {0.5f, 0.5f}, TR}, {{0.5f, 0.5f}, BM}},         // Y
      {{TL, TR, BL, BR}},                                   // Z
  };
  std::vector<Drawing> all;
  for (const Glyph& g : letters) all.push_back(Draw(g));
  return all;
}

}  // namespace content::decals::art
