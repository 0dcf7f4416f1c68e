#include "content/level_ui/hud_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "content/theme/palette.h"
#include "content/theme/shape_painter.h"
#include "engine/core/log.h"
#include "engine/text/font.h"
#include "engine/text/font_paths.h"

namespace content::level_ui {

using engine::Color;
using engine::Vector2;
namespace theme = content::theme;

namespace {

constexpr float kPi = 3.14159265358979f;

std::shared_ptr<engine::ui::Sprite> Wrap(engine::Image image, const char* name) {
  return engine::ui::Sprite::Create(std::make_shared<const engine::Image>(std::move(image)), name);
}

// The wheel seen from the driver's seat: a thick rim with a grip pattern, three spokes that
// meet in a hub, and an orange mark at twelve o'clock so that its turn reads at a glance.
engine::Image PaintSteeringWheel() {
  constexpr int kSize = 512;
  const Vector2 c{kSize * 0.5f, kSize * 0.5f};
  const float r = kSize * 0.5f - 4;
  const float rimInner = r * 0.76f;
  const float hub = r * 0.30f;
  const float spokeHalf = r * 0.09f;
  // Spokes to the left and right (a little below the middle) and straight down, image y down.
  const float tilt = 12 * kPi / 180;
  const std::array<Vector2, 3> spokeEnds{c + Vector2{-std::cos(tilt), std::sin(tilt)} * r * 0.9f,
                                        c + Vector2{std::cos(tilt), std::sin(tilt)} * r * 0.9f,
                                        c + Vector2{0, 1} * r * 0.9f};
  const Color rimDark = Color::FromBytes(30, 34, 44), rimLight = Color::FromBytes(86, 94, 112);
  const Color spoke = Color::FromBytes(60, 66, 82), spokeLight = Color::FromBytes(98, 106, 126);
  const Color edge = Color::FromBytes(150, 160, 182);
  engine::Image image(kSize, kSize);
  theme::PaintPixels(image, [&](Vector2 p) {
    const Vector2 d = p - c;
    const float distance = glm::length(d);
    const float rim = std::max(distance - r, rimInner - distance);
    float spokes = theme::CircleDistance(p, c, hub);
    for (const Vector2& end : spokeEnds) spokes = std::min(spokes, theme::SegmentDistance(p, c, end) - spokeHalf);
    const float shape = std::min(rim, spokes);
    if (shape > 1) return Color::Clear();

    // Lit from above: lighter towards the top of the picture.
    const float light = engine::mathf::Clamp01(0.5f - d.y / (2 * r));
    Color color;
    if (rim <= spokes) {
      const float angle = std::atan2(d.x, -d.y);  // 0 at the top, clockwise
      const float grip = 0.5f + 0.5f * std::cos(angle * 90);
      color = theme::Mix(rimDark, rimLight, light * 0.8f + grip * 0.12f);
      if (std::fabs(angle) < 8 * kPi / 180) color = theme::palette::kAccent;
      // A thin bright line just inside both edges of the rim.
      const float depth = -rim;
      color = theme::Mix(color, edge, 0.55f * theme::Coverage(depth - 3.5f) * (1 - theme::Coverage(depth - 1)));
    } else {
      color = theme::Mix(spoke, spokeLight, light);
      // The hub's ring and its emblem.
      const float ring = std::fabs(distance - hub * 0.78f) - 3;
      color = theme::Mix(color, edge, theme::Coverage(ring) * 0.8f);
      color = theme::Mix(color, Color::FromBytes(190, 198, 214), theme::Coverage(distance - hub * 0.32f));
    }
    return color.WithAlpha(theme::Coverage(shape));
  });
  return image;
}

// A pedal plate: brushed metal getting darker downwards, a dark border and rubber ridges across.
engine::Image PaintPedal(int width, int height) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const Vector2 centre{w * 0.5f, h * 0.5f};
  const Vector2 half{w * 0.5f - 2, h * 0.5f - 2};
  constexpr float kRadius = 30, kBorder = 5;
  constexpr float kRidgePitch = 36, kRidgeHalf = 8, kRidgeInset = 30;
  const Color top = Color::FromBytes(222, 227, 236), bottom = Color::FromBytes(136, 144, 160);
  const Color border = Color::FromBytes(30, 34, 44), ridge = Color::FromBytes(48, 52, 64);
  const int ridges = static_cast<int>((h - 2 * kRidgeInset) / kRidgePitch);
  const float firstRidge = (h - static_cast<float>(ridges - 1) * kRidgePitch) * 0.5f;
  engine::Image image(width, height);
  theme::PaintPixels(image, [&](Vector2 p) {
    const float plate = theme::RoundedBoxDistance(p, centre, half, kRadius);
    if (plate > 1) return Color::Clear();
    Color color = theme::Mix(top, bottom, p.y / h);
    const float nearest =
        firstRidge + std::round(std::clamp((p.y - firstRidge) / kRidgePitch, 0.0f, static_cast<float>(ridges - 1))) *
                         kRidgePitch;
    const float bar = theme::RoundedBoxDistance(p, {centre.x, nearest}, {half.x - kRidgeInset, kRidgeHalf}, kRidgeHalf);
    color = theme::Mix(color, ridge, theme::Coverage(bar));
    // A light rim under each ridge, as if it stood out of the plate.
    color = theme::Mix(color, Color::White(), 0.35f * theme::Coverage(std::fabs(bar - 2) - 1) * (p.y > nearest ? 1.0f : 0.0f));
    color = theme::Mix(color, border, theme::Coverage(-plate - kBorder));
    return color.WithAlpha(theme::Coverage(plate));
  });
  return image;
}

const engine::Font* IconFace() {
  static const std::shared_ptr<engine::Font> face =
      engine::Font::Load(engine::BundledFontPath(engine::BundledFont::Icons));
  return face.get();
}

}  // namespace

const std::shared_ptr<engine::ui::Sprite>& Picture(HudPicture which) {
  static const std::array<std::shared_ptr<engine::ui::Sprite>, 3> pictures{
      Wrap(PaintSteeringWheel(), "steering-wheel"),
      Wrap(PaintPedal(224, 400), "gas-pedal"),
      Wrap(PaintPedal(224, 300), "brake-pedal"),
  };
  return pictures[static_cast<std::size_t>(which)];
}

std::shared_ptr<engine::ui::Sprite> IconSprite(char32_t icon) {
  // Every pictogram's ink fills the same square, however large the glyph is in its em, so that a
  // row of icons looks even.
  constexpr int kSize = 128, kInk = 116, kProbePixels = 100;
  static std::map<char32_t, std::shared_ptr<engine::ui::Sprite>> cache;
  if (auto found = cache.find(icon); found != cache.end()) return found->second;
  const engine::Font* face = IconFace();
  if (!face) return nullptr;
  const engine::GlyphMetrics& glyph = face->Glyph(icon);
  std::optional<engine::GlyphBitmap> bitmap = glyph.face->Rasterize(glyph.index, kProbePixels);
  if (bitmap && bitmap->width > 0 && bitmap->height > 0) {
    const int pixels = kProbePixels * kInk / std::max(bitmap->width, bitmap->height);
    bitmap = glyph.face->Rasterize(glyph.index, std::clamp(pixels, 1, engine::Font::kMaxPixelSize));
  }
  if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) {
    engine::Log::Warning("no picture for the icon U+{:X}", static_cast<unsigned>(icon));
    return nullptr;
  }
  // The ink centred in the square, whatever the glyph's advance and bearings.
  engine::Image image(kSize, kSize, {255, 255, 255, 0});
  const int left = (kSize - bitmap->width) / 2, top = (kSize - bitmap->height) / 2;
  for (int y = 0; y < bitmap->height; ++y) {
    for (int x = 0; x < bitmap->width; ++x) {
      if (!image.Contains(left + x, top + y)) continue;
      const std::uint8_t coverage = bitmap->coverage[static_cast<std::size_t>(y * bitmap->width + x)];
      image.Set(left + x, top + y, {255, 255, 255, coverage});
    }
  }
  return cache[icon] = Wrap(std::move(image), "icon");
}

}  // namespace content::level_ui
