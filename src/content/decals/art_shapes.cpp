/*
 * Builds two lists of decal drawings from plain geometry: compact emblems on a unit square, and
 * long bands whose x runs from 0 to the aspect passed to add while y stays within 0 to 1. Each
 * function appends a drawing to a local vector through its add lambda, puts shapes on the returned
 * reference and returns the vector. An image is known by its position in the list, so inserting or
 * reordering blocks changes which picture an existing index shows.
 */
#include <cmath>

#include "content/decals/decal_art.h"

namespace content::decals::art {

std::vector<Drawing> Abstract() {
  std::vector<Drawing> all;
  // The reference points into the vector, so it is good only until the next add, which may move
  // the elements.
  auto add = [&]() -> Drawing& { return all.emplace_back(); };
  add().Circle({0.5f, 0.5f}, 0.44f);
  add().Ring({0.5f, 0.5f}, 0.44f, 0.12f);
  add().Polygon(Star({0.5f, 0.53f}, 5, 0.46f, 0.19f));
  {
    Drawing& heart = add();
    std::vector<Vector2> outline;
    AppendCubic(outline, {0.5f, 0.92f}, {0.2f, 0.7f}, {0.02f, 0.5f}, {0.06f, 0.3f}, 16, true);
    AppendCubic(outline, {0.06f, 0.3f}, {0.1f, 0.08f}, {0.42f, 0.04f}, {0.5f, 0.26f}, 16, false);
    std::vector<Vector2> right = MirroredX(outline, 0.5f);
    // The first and last mirrored points lie on the axis x = 0.5 and are already in the left half,
    // so they are left out.
    outline.insert(outline.end(), right.begin() + 1, right.end() - 1);
    heart.Polygon(outline);
  }
  add().Polygon({{0.5f, 0.07f}, {0.95f, 0.88f}, {0.05f, 0.88f}}).grow = -0.01f;
  add().Polygon({{0.5f, 0.04f}, {0.86f, 0.5f}, {0.5f, 0.96f}, {0.14f, 0.5f}});
  add().Polygon(Star({0.5f, 0.5f}, 6, 0.46f, 0.46f, 30));
  // A lightning bolt.
  add().Polygon({{0.58f, 0.02f}, {0.2f, 0.56f}, {0.46f, 0.56f}, {0.36f, 0.98f}, {0.82f, 0.4f}, {0.55f, 0.4f}, {0.7f, 0.02f}});
  // A chevron pointing up.
  add().Stroke({{0.12f, 0.72f}, {0.5f, 0.32f}, {0.88f, 0.72f}}, 0.11f);
  {
    // A paint splat: a lumpy blob and a few drops.
    Drawing& splat = add();
    std::vector<Vector2> blob;
    for (int i = 0; i < 72; ++i) {
      const float a = static_cast<float>(i) / 72.0f * 2 * engine::mathf::Pi;
      // Whole multiples of a make the outline meet itself after a full turn. The waves add at most
      // 0.105, so r stays between 0.195 and 0.405.
      const float r = 0.3f + 0.05f * std::sin(5 * a) + 0.035f * std::sin(11 * a + 1.3f) + 0.02f * std::sin(17 * a + 0.4f);
      blob.push_back({0.5f + std::cos(a) * r, 0.5f + std::sin(a) * r});
    }
    splat.Polygon(blob);
    splat.Circle({0.9f, 0.3f}, 0.045f);
    splat.Circle({0.12f, 0.78f}, 0.035f);
    splat.Circle({0.8f, 0.88f}, 0.05f);
    splat.Circle({0.2f, 0.14f}, 0.03f);
  }
  return all;
}

std::vector<Drawing> Stripes() {
  std::vector<Drawing> all;
  auto add = [&](float aspect) -> Drawing& { return AddDrawing(all, aspect); };
  // Twin racing stripes.
  {
    Drawing& d = add(4);
    d.Box({2, 0.3f}, {1.96f, 0.16f}, 0.02f);
    d.Box({2, 0.7f}, {1.96f, 0.16f}, 0.02f);
  }
  add(4).Box({2, 0.5f}, {1.96f, 0.36f}, 0.03f);
  // Three pinstripes.
  {
    Drawing& d = add(6);
    for (float y : {0.2f, 0.5f, 0.8f}) d.Box({3, y}, {2.96f, 0.06f}, 0.06f);
  }
  {
    // A swoosh: widening from a point, then tapering off along a gentle curve.
    Drawing& d = add(4);
    std::vector<Vector2> top, bottom;
    for (int i = 0; i <= 48; ++i) {
      const float t = static_cast<float>(i) / 48.0f;
      const float x = 0.04f + t * 3.92f;
      const float mid = 0.62f - 0.25f * std::sin(t * engine::mathf::Pi * 0.9f);
      // Zero at both ends gives the points; the last factor falls from 1.1 to 0.6, putting the
      // widest part before the middle.
      const float half = 0.34f * std::sin(t * engine::mathf::Pi) * (1.1f - 0.5f * t);
      top.push_back({x, mid - half});
      bottom.push_back({x, mid + half});
    }
    // The lower edge is appended backwards so that the outline goes round once without crossing
    // itself.
    top.insert(top.end(), bottom.rbegin(), bottom.rend());
    d.Polygon(top);
  }
  {
    // A hockey stick: a band along the side that turns up at its end.
    Drawing& d = add(3);
    std::vector<Vector2> line{{0.2f, 0.72f}, {2.2f, 0.72f}};
    AppendQuadratic(line, {2.2f, 0.72f}, {2.72f, 0.72f}, {2.8f, 0.2f}, 16, false);
    d.Stroke(line, 0.12f);
  }
  {
    Drawing& d = add(5);
    for (int i = 0; i < 8; ++i) d.Box({0.35f + 0.61f * static_cast<float>(i), 0.5f}, {0.24f, 0.22f}, 0.04f, -12);
  }
  {
    Drawing& d = add(4);
    std::vector<Vector2> zig;
    for (int i = 0; i <= 10; ++i) zig.push_back({0.15f + 0.37f * static_cast<float>(i), i % 2 ? 0.2f : 0.8f});
    d.Stroke(zig, 0.09f);
  }
  {
    // Half-tone dots, fading out along the band.
    Drawing& d = add(4);
    for (int col = 0; col < 24; ++col) {
      // Dividing by 26 rather than 24 keeps the last column visible, with a radius of about 0.009.
      const float r = 0.075f * (1.0f - static_cast<float>(col) / 26.0f);
      for (int row = 0; row < 5; ++row) {
        const float y = 0.1f + 0.2f * static_cast<float>(row);
        // Odd rows shift by half the 0.165 column pitch, which staggers the dots.
        const float x = 0.1f + 0.165f * static_cast<float>(col) + (row % 2 ? 0.0825f : 0.0f);
        d.Circle({x, y}, r);
      }
    }
  }
  return all;
}

}  // namespace content::decals::art
