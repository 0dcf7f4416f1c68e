/*
 * Builds the parking lot's materials in code, including the small textures for the ground and the
 * sky. Ground textures come from a hash and a tiling noise built on it, so every run gives the
 * same pixels. They hold only shades of grey, and each material's colour tints them. Make
 * assembles the whole set, and Get runs it once and hands out the same set from then on.
 */
#include "content/parking/parking_materials.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "content/lit_material.h"
#include "engine/platform/image.h"
#include "engine/render/scene/texture_2d.h"

namespace content::parking {
namespace {

using engine::Color;

// A repeatable hash of a texel, 0..1.
float Hash(int x, int y, int seed) {
  // The casts to unsigned matter: these products overflow, which wraps for unsigned values but is
  // undefined for signed ones.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  // Only the low 16 bits are kept, and dividing by 65535 makes both 0 and 1 possible results.
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65535.0f;
}

// Value noise that tiles every `size` texels, smoothed over cells of `cell` texels.
float TiledNoise(int x, int y, int size, int cell, int seed) {
  // `cell` has to divide `size` evenly for the tile to close: 128 / 32 gives 4 cells. x and y must
  // not be negative, since the casts below truncate towards zero.
  int cells = size / cell;
  float fx = static_cast<float>(x) / cell, fy = static_cast<float>(y) / cell;
  int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
  float tx = fx - x0, ty = fy - y0;
  // Smoothstep flattens the blend at both ends of a cell, so that cell borders do not show as
  // creases.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  // Wrapping the cell numbers makes the tile seamless. At x = 127 with cells of 32 the texel lies
  // in cell 3, whose right neighbour, 4, wraps to 0, the cell the next tile begins with.
  auto at = [&](int cx, int cy) { return Hash(cx % cells, cy % cells, seed); };
  float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
  float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
  return top + (bottom - top) * ty;
}

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// A grey tile with fine grain and soft blotches, multiplied by the material's colour.
std::shared_ptr<engine::Texture2D> SurfaceTexture(int seed, float grain, float blotch) {
  constexpr int kSize = 128;
  engine::Image image(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Noise is only subtracted, so the texture can darken the material's colour but not brighten
      // it. For asphalt the darkest possible value is 1 - 0.22 - 0.16 - 0.08 = 0.54. Each layer
      // has its own seed, up to seed + 2, so textures meant to differ need seeds at least 3 apart.
      float v = 1.0f - grain * Hash(x, y, seed) - blotch * TiledNoise(x, y, kSize, 32, seed + 1) -
                0.5f * blotch * TiledNoise(x, y, kSize, 8, seed + 2);
      std::uint8_t b = Byte(v);
      image.Set(x, y, {b, b, b, 255});
    }
  }
  return std::make_shared<engine::Texture2D>(std::move(image));
}

// The sky from the horizon haze (bottom rows) to the deep blue overhead (top rows).
std::shared_ptr<engine::Texture2D> SkyTexture() {
  constexpr int kHeight = 64;
  const Color horizon{0.86f, 0.90f, 0.93f}, zenith{0.30f, 0.52f, 0.82f};
  // The colour changes only with height, so two columns are enough.
  engine::Image image(2, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    float up = 1.0f - static_cast<float>(y) / (kHeight - 1);
    // An exponent below 1 lets the blue take over soon above the horizon: halfway up, 0.5 becomes
    // about 0.68.
    Color c = engine::Lerp(horizon, zenith, std::pow(up, 0.55f));
    for (int x = 0; x < 2; ++x) image.Set(x, y, {Byte(c.r), Byte(c.g), Byte(c.b), 255});
  }
  auto texture = std::make_shared<engine::Texture2D>(std::move(image));
  // Clamping keeps filtering at the top and bottom edges from mixing the overhead blue with the
  // horizon haze.
  texture->setWrapMode(engine::TextureWrap::Clamp);
  return texture;
}

ParkingMaterials Make() {
  ParkingMaterials m;
  m.asphalt = LitMaterial("asphalt", {0.34f, 0.35f, 0.37f});
  m.asphalt->setMainTexture(SurfaceTexture(11, 0.22f, 0.16f));
  m.grass = LitMaterial("grass", {0.36f, 0.58f, 0.25f});
  m.grass->setMainTexture(SurfaceTexture(23, 0.18f, 0.30f));
  m.pavement = LitMaterial("pavement", {0.70f, 0.69f, 0.66f});
  m.pavement->setMainTexture(SurfaceTexture(37, 0.10f, 0.12f));
  m.kerbStone = LitMaterial("kerbStone", {0.80f, 0.79f, 0.76f});

  // Paint glows a little so that it reads on shaded asphalt too.
  m.paintWhite = LitMaterial("paintWhite", {0.88f, 0.88f, 0.86f}, {0.10f, 0.10f, 0.10f});
  m.paintYellow = LitMaterial("paintYellow", {0.95f, 0.76f, 0.12f}, {0.12f, 0.09f, 0.0f});
  // Nearly all of this colour is in the glow, the third argument, so the outline stays bright in
  // shadow as well.
  m.targetOutline = LitMaterial("targetOutline", {0.30f, 0.30f, 0.0f}, {0.95f, 0.88f, 0.10f});
  m.targetFill = LitMaterial("targetFill", {0.10f, 0.85f, 0.30f, 0.38f}, {0.02f, 0.22f, 0.06f});
  // The fill's colour has an alpha of 0.38, and the material is switched to transparent so that
  // the asphalt shows through.
  m.targetFill->SetTransparent(true);
  m.targetArrow = LitMaterial("targetArrow", {0.2f, 0.2f, 0.2f}, {0.80f, 1.0f, 0.84f});

  m.concrete = LitMaterial("concrete", {0.60f, 0.60f, 0.58f});
  m.hazardYellow = LitMaterial("hazardYellow", {0.96f, 0.74f, 0.08f}, {0.05f, 0.04f, 0.0f});
  m.hazardBlack = LitMaterial("hazardBlack", {0.10f, 0.10f, 0.11f});
  m.coneOrange = LitMaterial("coneOrange", {1.0f, 0.40f, 0.05f}, {0.10f, 0.03f, 0.0f});
  m.reflectiveWhite = LitMaterial("reflectiveWhite", {0.92f, 0.92f, 0.92f}, {0.15f, 0.15f, 0.15f});
  m.rubber = LitMaterial("rubber", {0.08f, 0.08f, 0.09f});
  m.barrierRed = LitMaterial("barrierRed", {0.82f, 0.10f, 0.08f}, {0.05f, 0.0f, 0.0f});

  m.trunk = LitMaterial("trunk", {0.40f, 0.28f, 0.18f});
  m.leaves = LitMaterial("leaves", {0.20f, 0.45f, 0.18f});
  m.leavesLight = LitMaterial("leavesLight", {0.34f, 0.56f, 0.20f});
  m.hedge = LitMaterial("hedge", {0.17f, 0.38f, 0.16f});
  m.metal = LitMaterial("metal", {0.32f, 0.34f, 0.36f});
  m.lampGlow = LitMaterial("lampGlow", {0.3f, 0.3f, 0.3f}, {0.95f, 0.92f, 0.80f});
  m.wallCream = LitMaterial("wallCream", {0.88f, 0.82f, 0.70f});
  m.wallGrey = LitMaterial("wallGrey", {0.68f, 0.72f, 0.76f});
  m.wallBrick = LitMaterial("wallBrick", {0.70f, 0.40f, 0.30f});
  m.glass = LitMaterial("glass", {0.16f, 0.24f, 0.32f}, {0.04f, 0.07f, 0.10f});
  m.roof = LitMaterial("roof", {0.32f, 0.33f, 0.36f});
  m.awning = LitMaterial("awning", {0.15f, 0.45f, 0.62f});

  m.sky = std::make_shared<engine::Material>("unlit");
  m.sky->name = "sky";
  m.sky->setMainTexture(SkyTexture());
  // The background queue puts the sky behind the rest of the scene, and turning culling off lets
  // its surface be seen from inside as well as outside.
  m.sky->renderQueue = engine::render_queue::kBackground;
  m.sky->cull = engine::CullMode::None;
  return m;
}

}  // namespace

const ParkingMaterials& ParkingMaterials::Get() {
  // Built on the first call, and C++ guarantees that happens once even with several threads. The
  // struct is const but the materials it points to are not, so changing one through it changes it
  // for every level.
  static const ParkingMaterials shared = Make();
  return shared;
}

}  // namespace content::parking
