#include <cmath>

#include "content/decals/decal_art.h"

namespace content::decals::art {
namespace {

// One blade of a design and its mirror image about the picture's middle.
void MirroredBlade(Drawing& d, Vector2 a, Vector2 c1, Vector2 c2, Vector2 b, float width) {
  const float axis = d.aspect * 0.5f;
  std::vector<Vector2> blade = Blade(a, c1, c2, b, width);
  d.Polygon(MirroredX(blade, axis));
  d.Polygon(std::move(blade));
}

}  // namespace

std::vector<Drawing> Tribal() {
  std::vector<Drawing> all;
  auto add = [&](float aspect) -> Drawing& { return AddDrawing(all, aspect); };
  {
    // Wings: two sweeping blades from a diamond, with smaller ones beneath.
    Drawing& d = add(2);
    d.Polygon({{1, 0.28f}, {1.12f, 0.5f}, {1, 0.72f}, {0.88f, 0.5f}});
    MirroredBlade(d, {1.08f, 0.45f}, {1.5f, 0.15f}, {1.8f, 0.2f}, {1.95f, 0.08f}, 0.16f);
    MirroredBlade(d, {1.08f, 0.58f}, {1.4f, 0.6f}, {1.6f, 0.8f}, {1.85f, 0.72f}, 0.11f);
  }
  {
    // A flame-like spike rising from curls.
    Drawing& d = add(1);
    MirroredBlade(d, {0.5f, 0.92f}, {0.42f, 0.6f}, {0.55f, 0.3f}, {0.5f, 0.04f}, 0.16f);
    MirroredBlade(d, {0.52f, 0.9f}, {0.8f, 0.85f}, {0.95f, 0.55f}, {0.8f, 0.28f}, 0.12f);
    MirroredBlade(d, {0.56f, 0.7f}, {0.7f, 0.6f}, {0.72f, 0.42f}, {0.64f, 0.3f}, 0.07f);
  }
  {
    // A long side piece: blades hooking back along a spine.
    Drawing& d = add(4);
    d.Polygon(Blade({0.1f, 0.5f}, {1.2f, 0.38f}, {2.6f, 0.6f}, {3.95f, 0.45f}, 0.18f, 40));
    for (int i = 0; i < 4; ++i) {
      const float x = 0.5f + 0.8f * static_cast<float>(i);
      d.Polygon(Blade({x, 0.48f}, {x + 0.3f, 0.2f}, {x + 0.5f, 0.12f}, {x + 0.72f, 0.06f}, 0.12f));
      d.Polygon(Blade({x + 0.2f, 0.55f}, {x + 0.45f, 0.8f}, {x + 0.6f, 0.88f}, {x + 0.8f, 0.95f}, 0.1f));
    }
  }
  {
    // Two curling hooks facing each other.
    Drawing& d = add(1.6f);
    MirroredBlade(d, {0.86f, 0.5f}, {1.45f, 0.1f}, {1.6f, 0.8f}, {1.15f, 0.7f}, 0.17f);
    MirroredBlade(d, {0.84f, 0.55f}, {1.05f, 0.95f}, {1.35f, 0.95f}, {1.5f, 0.86f}, 0.08f);
    d.Circle({0.8f, 0.5f}, 0.07f);
  }
  {
    // A sun of eight curved rays.
    Drawing& d = add(1);
    for (int i = 0; i < 8; ++i) {
      const float a = static_cast<float>(i) * engine::mathf::Pi / 4;
      auto at = [&](float r, float turn) {
        return Vector2{0.5f + std::cos(a + turn) * r, 0.5f + std::sin(a + turn) * r};
      };
      d.Polygon(Blade(at(0.14f, 0), at(0.28f, 0.25f), at(0.38f, 0.2f), at(0.48f, 0.45f), 0.12f));
    }
    d.Ring({0.5f, 0.5f}, 0.13f, 0.05f);
  }
  {
    // Arrow-like tips on a band, for the bonnet line of the sides.
    Drawing& d = add(3);
    MirroredBlade(d, {1.5f, 0.5f}, {1.9f, 0.35f}, {2.4f, 0.55f}, {2.95f, 0.5f}, 0.22f);
    MirroredBlade(d, {1.6f, 0.42f}, {1.8f, 0.15f}, {2.1f, 0.1f}, {2.3f, 0.04f}, 0.1f);
    MirroredBlade(d, {1.6f, 0.58f}, {1.8f, 0.85f}, {2.1f, 0.9f}, {2.3f, 0.96f}, 0.1f);
  }
  {
    // A heart of two blades.
    Drawing& d = add(1);
    MirroredBlade(d, {0.5f, 0.93f}, {0.1f, 0.55f}, {0.05f, 0.1f}, {0.45f, 0.22f}, 0.16f);
    d.Polygon(Star({0.5f, 0.45f}, 4, 0.12f, 0.04f));
  }
  {
    // A scorpion-like curl: one big spiral blade and its barbs.
    Drawing& d = add(1.5f);
    d.Polygon(Blade({0.1f, 0.8f}, {1.4f, 1.0f}, {1.5f, 0.0f}, {0.75f, 0.3f}, 0.2f, 40));
    d.Polygon(Blade({0.75f, 0.3f}, {0.6f, 0.4f}, {0.7f, 0.55f}, {0.85f, 0.5f}, 0.08f));
    d.Polygon(Blade({0.4f, 0.82f}, {0.35f, 0.6f}, {0.25f, 0.5f}, {0.12f, 0.45f}, 0.09f));
  }
  return all;
}

}  // namespace content::decals::art
