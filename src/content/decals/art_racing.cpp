#include <cmath>

#include "content/decals/decal_art.h"

namespace content::decals::art {
namespace {

const Color kInk = Color::FromBytes(20, 20, 22);

// A grid of squares, the dark ones on the light, over `cols` x `rows` cells of size `cell`
// from `origin`, the rows shifted by `wave` x sin along x (a flag in the wind).
void Chequers(Drawing& d, Vector2 origin, int cols, int rows, float cell, float wave) {
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      auto at = [&](float cx, float cy) {
        const float x = origin.x + cx * cell;
        return Vector2{x, origin.y + cy * cell + wave * std::sin(x * 3.0f)};
      };
      const float x = static_cast<float>(c), y = static_cast<float>(r);
      d.Polygon({at(x, y), at(x + 1, y), at(x + 1, y + 1), at(x, y + 1)}, (r + c) % 2 ? Color::White() : kInk);
    }
  }
}

}  // namespace

std::vector<Drawing> Racing() {
  std::vector<Drawing> all;
  auto add = [&](float aspect) -> Drawing& { return AddDrawing(all, aspect); };
  {
    Drawing& flag = add(1.5f);
    Chequers(flag, {0.1f, 0.13f}, 8, 5, 0.1625f, 0.04f);
  }
  {
    // A roundel for a number: a white disc in a dark ring.
    Drawing& d = add(1);
    d.Circle({0.5f, 0.5f}, 0.46f, kInk);
    d.Circle({0.5f, 0.5f}, 0.38f);
  }
  {
    Drawing& band = add(6);
    Chequers(band, {0.1f, 0.1f}, 29, 4, 0.2f, 0.0f);
  }
  {
    // Speed lines, long to short.
    Drawing& d = add(3);
    const float lengths[] = {2.7f, 2.2f, 1.6f};
    for (int i = 0; i < 3; ++i) {
      const float y = 0.22f + 0.28f * static_cast<float>(i);
      d.Polygon({{0.15f, y - 0.09f}, {0.15f + lengths[i], y - 0.02f}, {0.15f + lengths[i], y + 0.02f}, {0.15f, y + 0.09f}});
    }
  }
  {
    Drawing& d = add(1);
    d.Ring({0.5f, 0.5f}, 0.45f, 0.07f);
    d.Polygon(Star({0.5f, 0.52f}, 5, 0.32f, 0.13f));
  }
  {
    // A winged wheel.
    Drawing& d = add(2.2f);
    for (int i = 0; i < 5; ++i) {
      const float y = 0.28f + 0.1f * static_cast<float>(i);
      const float reach = 0.85f - 0.12f * static_cast<float>(i);
      std::vector<Vector2> feather = Blade({0.92f, y}, {0.7f, y - 0.05f}, {0.5f, y - 0.02f}, {0.92f - reach, y - 0.1f}, 0.09f);
      d.Polygon(MirroredX(feather, 1.1f));
      d.Polygon(std::move(feather));
    }
    d.Circle({1.1f, 0.5f}, 0.3f, kInk);
    d.Ring({1.1f, 0.5f}, 0.26f, 0.06f);
    for (int i = 0; i < 5; ++i) {
      const float a = static_cast<float>(i) * 2 * engine::mathf::Pi / 5;
      d.Stroke({{1.1f, 0.5f}, {1.1f + std::cos(a) * 0.22f, 0.5f + std::sin(a) * 0.22f}}, 0.025f);
    }
    d.Circle({1.1f, 0.5f}, 0.06f);
  }
  {
    Drawing& d = add(1);
    for (int i = 0; i < 4; ++i) d.Ring({0.5f, 0.5f}, 0.46f - 0.11f * static_cast<float>(i), 0.06f);
    d.Circle({0.5f, 0.5f}, 0.06f);
  }
  {
    // Three chevrons pointing forward.
    Drawing& d = add(2.5f);
    for (int i = 0; i < 3; ++i) {
      const float x = 0.3f + 0.7f * static_cast<float>(i);
      d.Stroke({{x, 0.14f}, {x + 0.42f, 0.5f}, {x, 0.86f}}, 0.1f);
    }
  }
  return all;
}

std::vector<Drawing> OfCategory(std::string_view name) {
  if (name == "Abstract") return Abstract();
  if (name == "Stripes") return Stripes();
  if (name == "Flames") return Flames();
  if (name == "Numbers") return Numbers();
  if (name == "Letters") return Letters();
  if (name == "Tribal") return Tribal();
  if (name == "Racing") return Racing();
  return {};
}

}  // namespace content::decals::art
