#include "content/ui_kit/scenery_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "content/cache/cached_art.h"
#include "content/theme/backdrop_painter.h"
#include "content/theme/palette.h"
#include "content/theme/shape_painter.h"

namespace content::ui_kit {

using engine::Color;
using engine::Vector2;
namespace theme = content::theme;

namespace {

// Whether a point lies inside a polygon (even-odd rule).
bool Inside(const std::vector<Vector2>& polygon, Vector2 p) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Vector2 a = polygon[i], b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

std::shared_ptr<engine::ui::Sprite> Wrap(engine::Image image, const char* name) {
  return engine::ui::Sprite::Create(std::make_shared<const engine::Image>(std::move(image)), name);
}

// A small repeatable pseudo-random sequence, so the pictures are the same on every run.
struct Noise {
  std::uint32_t state;
  float Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 16777216.0f;
  }
};

engine::Image PaintSky() {
  return theme::PaintVerticalGradient(Color::FromBytes(46, 136, 232), Color::FromBytes(18, 66, 158),
                                      Color::FromBytes(6, 20, 58), 0.52f, 8, 512);
}

// Buildings of random widths and heights along the bottom of a strip, darker towards the
// bottom, with lit windows here and there.
engine::Image PaintSkyline() {
  constexpr int kWidth = 1024, kHeight = 220;
  struct Building {
    float x0, x1, top;
    bool spire;
  };
  std::vector<Building> buildings;
  Noise noise{7};
  for (float x = 0; x < kWidth;) {
    const float width = 36 + noise.Next() * 70;
    const float top = 30 + noise.Next() * 150;
    buildings.push_back({x, x + width, top, noise.Next() < 0.12f});
    x += width + noise.Next() * 6;
  }
  engine::Image image(kWidth, kHeight);
  const Color near = Color::FromBytes(10, 30, 78);
  const Color far = Color::FromBytes(24, 62, 140);
  const Color window = Color::FromBytes(255, 214, 120);
  theme::PaintPixels(image, [&](Vector2 p) {
    for (const Building& b : buildings) {
      if (p.x < b.x0 || p.x >= b.x1) continue;
      const float mid = (b.x0 + b.x1) * 0.5f;
      const bool spire = b.spire && std::abs(p.x - mid) < 3 && p.y >= b.top - 26;
      if (p.y < b.top && !spire) return Color::Clear();
      Color c = theme::Mix(far, near, (p.y - b.top) / (kHeight - b.top + 1));
      // Windows on a grid of 10 x 14 units, lit by chance per window.
      const int column = static_cast<int>((p.x - b.x0) / 10), row = static_cast<int>((p.y - b.top) / 14);
      const bool inWindow = std::fmod(p.x - b.x0, 10.0f) > 4 && std::fmod(p.y - b.top, 14.0f) > 6 && row > 0 &&
                            p.x < b.x1 - 5;
      Noise lit{static_cast<std::uint32_t>(column * 7919 + row * 104729 + static_cast<int>(b.x0))};
      if (inWindow && lit.Next() < 0.22f) c = theme::Mix(c, window, 0.55f);
      return c;
    }
    return Color::Clear();
  });
  return image;
}

// Soft diagonal bands of white across a square, brightest at the top.
engine::Image PaintStreaks() {
  constexpr int kSize = 512;
  engine::Image image(kSize, kSize);
  struct Band {
    float offset, width, strength;
  };
  const std::array<Band, 5> bands{{{120, 26, 0.10f}, {190, 8, 0.12f}, {300, 60, 0.06f}, {420, 12, 0.10f},
                                   {520, 34, 0.07f}}};
  theme::PaintPixels(image, [&](Vector2 p) {
    const float along = p.x * 0.8f + p.y;  // bands rise to the right
    float alpha = 0;
    for (const Band& b : bands) {
      const float d = std::abs(along - b.offset) / b.width;
      alpha += b.strength * std::max(0.0f, 1 - d * d);
    }
    const float fade = 1 - theme::SmoothStep(0.2f, 1.0f, p.y / kSize);
    return Color::White().WithAlpha(std::min(alpha * fade, 1.0f));
  });
  return image;
}

// An ellipse lit at its rim, brighter at the front, fading to transparent around it.
engine::Image PaintTurntable() {
  constexpr int kWidth = 1024, kHeight = 256;
  engine::Image image(kWidth, kHeight);
  const Vector2 centre(kWidth * 0.5f, kHeight * 0.5f);
  // The halo reaches 12% of the radii past the rim; it must end inside the picture.
  const Vector2 radii(kWidth * 0.42f, kHeight * 0.40f);
  const Color disc = Color::FromBytes(20, 52, 120);
  const Color rim = theme::palette::kHighlight;
  theme::PaintSupersampled(image, 2, [&](Vector2 p) {
    const Vector2 q = (p - centre) / radii;
    const float r = glm::length(q);
    const float halo = std::max(0.0f, 1 - std::abs(r - 1) / 0.12f);
    Color c = Color::Clear();
    if (r < 1) c = theme::Mix(disc.WithAlpha(0.9f), Color::FromBytes(36, 90, 180, 230), (q.y + 1) * 0.5f);
    const float front = 0.55f + 0.45f * std::clamp(q.y, 0.0f, 1.0f);
    return theme::Over(rim.WithAlpha(halo * halo * front), c);
  });
  return image;
}

engine::Image PaintCarShadow() {
  constexpr int kWidth = 512, kHeight = 64;
  engine::Image image(kWidth, kHeight);
  theme::PaintPixels(image, [&](Vector2 p) {
    const Vector2 q((p.x - kWidth * 0.5f) / (kWidth * 0.5f), (p.y - kHeight * 0.5f) / (kHeight * 0.5f));
    const float fade = std::max(0.0f, 1 - glm::dot(q, q));
    return Color::FromBytes(0, 6, 20).WithAlpha(0.75f * fade);
  });
  return image;
}

// A saloon in profile facing right: body, glasshouse with two side windows, wheel arches and
// wheels. Light shades so that an image colour paints the body.
engine::Image PaintCar() {
  constexpr int kWidth = 1000, kHeight = 360;
  const std::vector<Vector2> body{{38, 282},  {34, 206},  {62, 176},  {250, 160}, {340, 96},  {430, 66},
                                  {632, 64},  {676, 78},  {752, 150}, {906, 166}, {952, 192}, {962, 246},
                                  {950, 282}};
  const std::vector<Vector2> rearWindow{{356, 150}, {425, 88}, {520, 82}, {520, 150}};
  const std::vector<Vector2> frontWindow{{540, 82}, {626, 80}, {664, 92}, {722, 150}, {540, 150}};
  const std::array<Vector2, 2> wheels{Vector2(226, 282), Vector2(776, 282)};
  constexpr float kArch = 74, kTyre = 62, kRim = 40;
  const Color paintTop = Color::White(), paintBottom = Color::FromBytes(196, 204, 220);
  const Color glass = Color::FromBytes(34, 52, 84), glassShine = Color::FromBytes(120, 150, 190);
  const Color tyre = Color::FromBytes(18, 22, 32), rim = Color::FromBytes(200, 208, 222);
  const Color trim = Color::FromBytes(120, 128, 146);
  const Color light = Color::FromBytes(255, 236, 170), tail = Color::FromBytes(255, 70, 60);
  engine::Image image(kWidth, kHeight);
  theme::PaintSupersampled(image, 3, [&](Vector2 p) {
    for (const Vector2& w : wheels) {
      const float d = glm::length(p - w);
      if (d < kTyre) {
        if (d < 10) return trim;
        if (d < kRim) {
          // Five spokes between the hub and the rim.
          const float angle = std::atan2(p.y - w.y, p.x - w.x);
          const bool spoke = std::cos(angle * 5) > 0.55f;
          return d > kRim - 6 || spoke ? rim : Color::FromBytes(60, 66, 82);
        }
        return tyre;
      }
      if (d < kArch) return Inside(body, p) ? Color::FromBytes(30, 34, 46) : Color::Clear();
    }
    if (!Inside(body, p)) return Color::Clear();
    if (Inside(rearWindow, p) || Inside(frontWindow, p)) {
      const float shine = std::abs((p.x * 0.6f - p.y) - 250) < 22 ? 1.0f : 0.0f;
      return theme::Mix(glass, glassShine, shine * 0.6f);
    }
    if (p.x > 930 && p.y > 180 && p.y < 206) return light;
    if (p.x < 58 && p.y > 190 && p.y < 214) return tail;
    const Color bumper = Color::FromBytes(92, 100, 120);
    if (p.y > 238 && p.y < 268 && (p.x > 912 || p.x < 76)) return bumper;
    if (p.y > 262) return theme::Mix(paintBottom, trim, (p.y - 262) / 20);  // the sill in shadow
    if (std::abs(p.y - 214) < 2.5f && p.x > 70 && p.x < 930) return trim;  // the waist line
    if (std::abs(p.x - 530) < 2 && p.y > 150 && p.y < 262) return trim;   // the door gap
    if (std::abs(p.y - 196) < 5 && std::abs(p.x - 600) < 22) return trim;  // the door handle
    return theme::Mix(paintTop, paintBottom, (p.y - 64) / 220);
  });
  return image;
}

engine::Image PaintShade(bool darkAtBottom) {
  const Color dark = Color::FromBytes(2, 8, 26, 210);
  const Color clear = dark.WithAlpha(0);
  return darkAtBottom ? theme::PaintVerticalGradient(clear, dark.WithAlpha(0.45f), dark, 0.5f, 4, 128)
                      : theme::PaintVerticalGradient(dark.WithAlpha(0.6f), dark.WithAlpha(0.25f), clear, 0.5f, 4, 128);
}

engine::Image PaintScrim() {
  return theme::PaintVerticalGradient(Color::FromBytes(14, 52, 128, 176), Color::FromBytes(6, 26, 76, 196),
                                      Color::FromBytes(2, 8, 28, 224), 0.5f, 4, 256);
}

// Painted on the first start, read back from the start-up cache (content/cache) on later ones.
std::shared_ptr<engine::ui::Sprite> Kept(const std::function<engine::Image()>& paint, const char* name) {
  return Wrap(cache::PaintOnce(name, paint), name);
}

struct Pictures {
  std::array<std::shared_ptr<engine::ui::Sprite>, 9> sprites;
  Pictures() {
    Set(ScenePicture::Sky, Kept(PaintSky, "scenery-sky"));
    Set(ScenePicture::Skyline, Kept(PaintSkyline, "scenery-skyline"));
    Set(ScenePicture::Streaks, Kept(PaintStreaks, "scenery-streaks"));
    Set(ScenePicture::Turntable, Kept(PaintTurntable, "scenery-turntable"));
    Set(ScenePicture::Car, Kept(PaintCar, "scenery-car"));
    Set(ScenePicture::CarShadow, Kept(PaintCarShadow, "scenery-car-shadow"));
    Set(ScenePicture::BottomShade, Kept([] { return PaintShade(true); }, "scenery-bottom-shade"));
    Set(ScenePicture::TopShade, Kept([] { return PaintShade(false); }, "scenery-top-shade"));
    Set(ScenePicture::Scrim, Kept(PaintScrim, "scenery-scrim"));
  }
  void Set(ScenePicture which, std::shared_ptr<engine::ui::Sprite> sprite) {
    sprites[static_cast<std::size_t>(which)] = std::move(sprite);
  }
};

}  // namespace

const std::shared_ptr<engine::ui::Sprite>& Picture(ScenePicture which) {
  static const Pictures pictures;
  return pictures.sprites[static_cast<std::size_t>(which)];
}

}  // namespace content::ui_kit
