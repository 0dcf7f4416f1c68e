#include "content/car/car_materials.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/lit_material.h"
#include "engine/platform/image.h"
#include "engine/render/scene/texture_2d.h"

namespace content::car {
namespace {

using engine::Color;

// A European number plate: white with a thin dark border and a blue band on the left.
std::shared_ptr<engine::Texture2D> PlateTexture() {
  constexpr int kWidth = 256, kHeight = 56;
  engine::Image image(kWidth, kHeight, {246, 246, 240, 255});
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      bool border = x < 3 || y < 3 || x >= kWidth - 3 || y >= kHeight - 3;
      if (border) {
        image.Set(x, y, {30, 30, 30, 255});
      } else if (x < 26) {
        // The band with a ring of yellow dots near its top and a white mark below.
        float dx = static_cast<float>(x) - 14.5f, dy = static_cast<float>(y) - 18.0f;
        float r = std::sqrt(dx * dx + dy * dy);
        bool dots = r > 6.0f && r < 8.5f && (static_cast<int>(std::atan2(dy, dx) * 12.0f / 6.2832f + 12.5f) % 2 == 0);
        bool mark = y > 34 && y < 46 && x > 8 && x < 21;
        image.Set(x, y, dots ? engine::Rgba8{250, 210, 20, 255} : mark ? engine::Rgba8{235, 235, 235, 255}
                                                                    : engine::Rgba8{20, 60, 160, 255});
      }
    }
  }
  auto texture = std::make_shared<engine::Texture2D>(std::move(image));
  texture->setWrapMode(engine::TextureWrap::Clamp);
  return texture;
}

// Black, opaque in the middle and fading out towards the edges of a rounded rectangle.
std::shared_ptr<engine::Texture2D> ShadowTexture() {
  constexpr int kSize = 64;
  engine::Image image(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      float u = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1, v = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
      float d = std::pow(std::pow(std::abs(u), 4.0f) + std::pow(std::abs(v), 4.0f), 0.25f);
      float a = std::clamp((1.0f - d) / 0.45f, 0.0f, 1.0f);
      image.Set(x, y, {0, 0, 0, static_cast<std::uint8_t>(std::lround(255.0f * a * a * (3 - 2 * a)))});
    }
  }
  auto texture = std::make_shared<engine::Texture2D>(std::move(image));
  texture->setWrapMode(engine::TextureWrap::Clamp);
  return texture;
}

CarMaterials MakeShared() {
  CarMaterials m;
  m.body = LitMaterial("carBody", {0.085f, 0.085f, 0.09f});
  m.chrome = LitMaterial("chrome", {0.80f, 0.82f, 0.85f}, {0.06f, 0.06f, 0.07f});
  m.under = LitMaterial("underbody", {0.035f, 0.035f, 0.035f});
  // The cabin is in the roof's shade (the renderer casts no shadows): dark, so that seen through
  // the glass it reads as under a roof, not open to the sky.
  m.interior = LitMaterial("interior", {0.09f, 0.09f, 0.10f});
  m.seat = LitMaterial("seat", {0.12f, 0.12f, 0.14f});
  m.tyre = LitMaterial("tyre", {0.07f, 0.07f, 0.075f});
  m.rim = LitMaterial("rim", {0.70f, 0.71f, 0.73f}, {0.04f, 0.04f, 0.04f});
  m.headlightLens = LitMaterial("headlightLens", {0.80f, 0.83f, 0.86f}, {0.08f, 0.08f, 0.09f});
  m.tailLens = LitMaterial("tailLens", {0.42f, 0.025f, 0.025f}, {0.05f, 0.0f, 0.0f});
  m.indicatorLens = LitMaterial("indicatorLens", {0.90f, 0.48f, 0.05f}, {0.08f, 0.04f, 0.0f});
  m.reverseLens = LitMaterial("reverseLens", {0.85f, 0.85f, 0.86f}, {0.06f, 0.06f, 0.06f});
  m.plate = LitMaterial("plate", Color::White());
  m.plate->setMainTexture(PlateTexture());
  // Lamps that are on: little surface colour, strong glow.
  m.headlightOn = LitMaterial("headlightOn", {0.2f, 0.2f, 0.2f}, {1.0f, 0.97f, 0.85f});
  m.tailOn = LitMaterial("tailOn", {0.2f, 0.0f, 0.0f}, {0.75f, 0.04f, 0.02f});
  m.brakeOn = LitMaterial("brakeOn", {0.2f, 0.0f, 0.0f}, {1.0f, 0.10f, 0.06f});
  m.reverseOn = LitMaterial("reverseOn", {0.2f, 0.2f, 0.2f}, {1.0f, 1.0f, 0.95f});
  m.indicatorOn = LitMaterial("indicatorOn", {0.2f, 0.1f, 0.0f}, {1.0f, 0.58f, 0.05f});
  m.shadow = LitMaterial("carShadow", {0, 0, 0, 0.6f});
  m.shadow->setMainTexture(ShadowTexture());
  m.shadow->SetTransparent(true);
  return m;
}

}  // namespace

const CarMaterials& SharedCarMaterials() {
  static const CarMaterials shared = MakeShared();
  return shared;
}

CarMaterials MakeCarMaterials(const engine::Color& paint, const engine::Color& windowTint) {
  CarMaterials m = SharedCarMaterials();
  m.paint = LitMaterial("carPaint", paint);
  // The glass gives off a faint cool sheen of the sky over whatever tint it wears, so it reads
  // as a pane (and the roof above it as closed) even where the cabin shows through.
  m.window = LitMaterial("window", windowTint, kWindowSheen);
  m.window->SetTransparent(true);
  m.window->cull = engine::CullMode::None;
  m.sticker = LitMaterial("sticker", Color::White());
  m.sticker->SetTransparent(true);
  return m;
}

}  // namespace content::car
