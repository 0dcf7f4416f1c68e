#include "content/car/sticker_designs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "content/cache/cached_art.h"

namespace content::car {
namespace {

using engine::Color;
using engine::Image;

constexpr float kPi = 3.14159265f;
constexpr float kAspect = static_cast<float>(kStickerWidth) / kStickerHeight;

// A design is a colour for each point of the strip, in strip units: x in 0..kAspect along the
// car, y in 0..1 from the lower edge up. Alpha 0 lets the paint show.
using Shader = std::function<Color(float x, float y)>;

Color Over(const Color& top, const Color& bottom) {
  const float a = top.a + bottom.a * (1 - top.a);
  if (a <= 0) return {0, 0, 0, 0};
  auto mix = [&](float t, float b) { return (t * top.a + b * bottom.a * (1 - top.a)) / a; };
  return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), a};
}

Color With(const Color& c, float coverage) { return {c.r, c.g, c.b, c.a * std::clamp(coverage, 0.0f, 1.0f)}; }

// Smooth edge: 1 inside (d < 0), 0 outside, over about a pixel.
float Inside(float d) { return std::clamp(0.5f - d * kStickerHeight, 0.0f, 1.0f); }

float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
  const float dx = bx - ax, dy = by - ay;
  const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// Distance to a five-pointed star's outline (negative inside), roughly, by its polar profile.
float StarDistance(float x, float y, float cx, float cy, float r, float turn) {
  const float dx = x - cx, dy = y - cy;
  const float angle = std::atan2(dy, dx) + turn;
  const float k = std::fmod(angle + 10 * kPi, 2 * kPi / 5) / (2 * kPi / 5);  // 0..1 across one point
  const float edge = r * (0.45f + 0.55f * std::abs(1 - 2 * k));
  return std::hypot(dx, dy) - edge;
}

const Color kWhite{0.97f, 0.97f, 0.95f, 1};
const Color kBlack{0.06f, 0.06f, 0.07f, 1};
const Color kRed{0.85f, 0.10f, 0.08f, 1};

Color RacingStripes(float, float y) {
  Color c{0, 0, 0, 0};
  for (float centre : {0.24f, 0.76f}) c = Over(With(kWhite, Inside(std::abs(y - centre) - 0.16f)), c);
  return Over(With(kRed, Inside(std::abs(y - 0.5f) - 0.05f)), c);
}

Color Flames(float x, float y) {
  // Tongues of varying height licking upwards: each sways sideways as it rises and narrows to a
  // point; hotter (yellower) near the base, with a dark outline.
  const float sway = x + 0.12f * std::sin(y * 7.0f + x * 1.3f);
  const float phase = sway * 1.7f;
  const float k = phase - std::floor(phase);
  const float height = 0.55f + 0.38f * std::abs(std::sin(std::floor(phase) * 2.3f + 0.7f));
  const float profile = std::pow(1.0f - std::abs(2.0f * k - 1.0f), 0.8f);
  const float top = height * profile;
  const float d = (y - top) * 0.35f;
  const float heat = std::clamp(1.0f - y / std::max(top, 0.05f), 0.0f, 1.0f);
  const Color fire{1.0f, 0.30f + 0.62f * heat, 0.04f + 0.25f * heat * heat, 1};
  return Over(With(fire, Inside(d)), With(kBlack, Inside(d - 0.02f)));
}

Color Number(float x, float y) {
  Color c{0, 0, 0, 0};
  for (float cx : {kAspect * 0.30f, kAspect * 0.70f}) {
    const float cy = 0.5f;
    const float ring = std::hypot(x - cx, y - cy);
    c = Over(With(kWhite, Inside(ring - 0.44f)), c);
    c = Over(With(kBlack, Inside(std::abs(ring - 0.44f) - 0.03f)), c);
    // The 7: a top bar and a slanted stem.
    const float d = std::min(SegmentDistance(x, y, cx - 0.18f, cy + 0.24f, cx + 0.18f, cy + 0.24f),
                             SegmentDistance(x, y, cx + 0.18f, cy + 0.24f, cx - 0.06f, cy - 0.28f));
    c = Over(With(kBlack, Inside(d - 0.06f)), c);
  }
  return c;
}

Color Checker(float x, float y) {
  const float cell = 0.25f;
  const int cx = static_cast<int>(std::floor(x / cell)), cy = static_cast<int>(std::floor(y / cell));
  const float fade = std::clamp(1.3f - x / kAspect * 1.6f, 0.0f, 1.0f);
  // Cells shrink as they fade, so the band breaks up rather than just turning pale.
  const float lx = x / cell - cx - 0.5f, ly = y / cell - cy - 0.5f;
  const float size = 0.5f * fade;
  const float inCell = Inside((std::max(std::abs(lx), std::abs(ly)) - size) * cell);
  return With((cx + cy) % 2 == 0 ? kBlack : kWhite, inCell);
}

Color Lightning(float x, float y) {
  // A zigzag through fixed points from one end to the other.
  static const std::array<std::array<float, 2>, 7> points{
      {{0.0f, 0.5f}, {0.18f, 0.78f}, {0.34f, 0.30f}, {0.52f, 0.72f}, {0.66f, 0.22f}, {0.82f, 0.66f}, {1.0f, 0.42f}}};
  float d = 10;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    d = std::min(d, SegmentDistance(x, y, points[i][0] * kAspect, points[i][1], points[i + 1][0] * kAspect,
                                    points[i + 1][1]));
  }
  const Color yellow{1.0f, 0.86f, 0.10f, 1};
  return Over(With(yellow, Inside(d - 0.09f)), With(kBlack, Inside(d - 0.14f)));
}

Color Waves(float x, float y) {
  Color c{0, 0, 0, 0};
  const std::array<Color, 3> colours{{{0.05f, 0.30f, 0.75f, 1}, {0.10f, 0.62f, 0.80f, 1}, {0.85f, 0.95f, 1.0f, 1}}};
  for (int i = 0; i < 3; ++i) {
    const float fi = static_cast<float>(i);
    const float crest = 0.72f - 0.2f * fi + 0.12f * std::sin(x * (2.6f + fi) + fi * 1.7f);
    c = Over(With(colours[static_cast<std::size_t>(i)], Inside(y - crest)), c);
  }
  return c;
}

Color Stars(float x, float y) {
  Color c{0, 0, 0, 0};
  const Color gold{1.0f, 0.78f, 0.15f, 1};
  for (int i = 0; i < 14; ++i) {
    const float fi = static_cast<float>(i);
    const float cx = (fi + 0.5f) / 14 * kAspect;
    const float cy = 0.5f + 0.28f * std::sin(fi * 2.1f);
    const float r = 0.16f + 0.10f * std::abs(std::sin(fi * 1.3f));
    c = Over(With(i % 3 == 0 ? gold : kWhite, Inside(StarDistance(x, y, cx, cy, r, fi * 0.7f))), c);
  }
  return c;
}

Color SideBand(float x, float y) {
  const Color graphite{0.16f, 0.17f, 0.19f, 0.92f};
  Color c = With(graphite, Inside(std::abs(y - 0.5f) - 0.36f));
  // Chevrons pointing along the band, brighter towards one end.
  const float spacing = 0.5f;
  const float local = std::fmod(x + std::abs(y - 0.5f) * 0.6f, spacing) / spacing;
  const float shade = 0.35f + 0.65f * x / kAspect;
  const Color chevron{0.95f * shade + 0.05f, 0.30f * shade, 0.08f, 1};
  return Over(With(chevron, Inside((std::abs(local - 0.5f) - 0.12f) * spacing) * Inside(std::abs(y - 0.5f) - 0.30f)), c);
}

const std::map<std::string, Shader, std::less<>>& Designs() {
  static const std::map<std::string, Shader, std::less<>> designs{
      {"racing_stripes", RacingStripes}, {"flames", Flames},   {"number", Number}, {"checker", Checker},
      {"lightning", Lightning},           {"waves", Waves},     {"stars", Stars},   {"side_band", SideBand},
  };
  return designs;
}

}  // namespace

Image PaintSticker(std::string_view design) {
  auto found = Designs().find(design);
  if (found == Designs().end()) return {};
  Image image(kStickerWidth, kStickerHeight);
  // Four samples a pixel smooth the edges.
  constexpr float kOffsets[4][2] = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
  for (int py = 0; py < kStickerHeight; ++py) {
    for (int px = 0; px < kStickerWidth; ++px) {
      float r = 0, g = 0, b = 0, a = 0;
      for (const auto& o : kOffsets) {
        const float x = (static_cast<float>(px) + o[0]) / kStickerHeight;
        const float y = 1.0f - (static_cast<float>(py) + o[1]) / kStickerHeight;  // row 0 is the top
        const Color c = found->second(x, y);
        r += c.r * c.a;
        g += c.g * c.a;
        b += c.b * c.a;
        a += c.a;
      }
      auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
      image.Set(px, py, a > 0 ? engine::Rgba8{byte(r / a), byte(g / a), byte(b / a), byte(a / 4)} : engine::Rgba8{});
    }
  }
  return image;
}

std::shared_ptr<engine::Texture2D> StickerTexture(std::string_view design) {
  static std::map<std::string, std::shared_ptr<engine::Texture2D>, std::less<>> made;
  auto found = made.find(design);
  if (found != made.end()) return found->second;
  if (Designs().find(design) == Designs().end()) return nullptr;
  // Painting takes four samples a pixel of every design: done once, then read from the cache.
  Image image = cache::PaintOnce("sticker-" + std::string(design), [design] { return PaintSticker(design); });
  if (image.Empty()) return nullptr;
  engine::TextureSettings settings;
  settings.wrapU = settings.wrapV = engine::TextureWrap::Clamp;
  auto texture = std::make_shared<engine::Texture2D>(std::move(image), settings);
  made.emplace(std::string(design), texture);
  return texture;
}

}  // namespace content::car
