/*
 * Paints two wall textures texel by texel and builds the city's set of materials around them. The
 * painter works in bay coordinates, u across and v up from the floor, picks wall, frame or glass
 * for each texel and packs the result into bytes. The first call to Get builds the set, and
 * BuildBlockStatics then hands the materials to the meshes in slot order. Nothing here draws on a
 * random source, so the textures come out the same on every run.
 */
#include "content/city/city_materials.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "content/lit_material.h"
#include "engine/platform/image.h"
#include "engine/render/scene/texture_2d.h"

namespace content::city {
namespace {

using engine::Color;

constexpr int kTexels = 64;

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

engine::Rgba8 Pixel(const Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), 255}; }

// A repeatable grain in -1..1.
float Grain(int x, int y, int seed) {
  // Unsigned arithmetic wraps by definition, so the large products are well defined and
  // repeatable.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  // The low 16 bits map 0 to -1 and 65535 to 1.
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 32767.5f - 1.0f;
}

// Glass: darker at the foot of the pane, with a faint diagonal sheen of the sky.
Color Glass(float u, float v, float u0, float u1, float v0, float v1) {
  // Rescales the pane to 0..1 both ways; u1 must differ from u0 and v1 from v0, or this divides by
  // zero.
  const float across = (u - u0) / (u1 - u0), up = (v - v0) / (v1 - v0);
  // Brightest where across + up is 1.1, fading to nothing 0.25 to either side.
  const float sheen = std::max(0.0f, 1.0f - std::abs(across + up - 1.1f) * 4.0f);
  const float shade = 0.55f + 0.45f * up;
  return {0.16f * shade + 0.22f * sheen, 0.21f * shade + 0.24f * sheen, 0.29f * shade + 0.26f * sheen, 1.0f};
}

// One window bay of one floor, the wall white (the material tints it), row 0 at the top.
// Office: a glass band between floor slabs, parted by thin mullions. Flats: a window with a
// frame and a sill in a plastered wall.
std::shared_ptr<engine::Texture2D> FacadeTexture(Facade kind) {
  engine::Image image(kTexels, kTexels);
  for (int y = 0; y < kTexels; ++y) {
    for (int x = 0; x < kTexels; ++x) {
      // Samples texel centres and flips v: row 0 gives v = 0.992, row 63 gives 0.008.
      const float u = (static_cast<float>(x) + 0.5f) / kTexels, v = 1.0f - (static_cast<float>(y) + 0.5f) / kTexels;
      float wall = 0.93f + 0.03f * Grain(x, y, kind == Facade::Office ? 3 : 5);
      Color c{wall, wall, wall, 1.0f};
      if (kind == Facade::Office) {
        // The slab wraps over the tile's edge: the top 0.06 of one floor meets the bottom 0.14 of
        // the next, together 0.2 of 3.2 m, or 0.64 m.
        const bool slab = v < 0.14f || v > 0.94f;
        // The middle bar is two texels wide, their centres 0.0078 from 0.5. With kTexels at 32 the
        // nearest centres would lie 0.0156 away, and the bar would vanish.
        const bool mullion = u < 0.03f || u > 0.97f || std::abs(u - 0.5f) < 0.012f;
        if (!slab && !mullion) c = Glass(u, v, 0.03f, 0.97f, 0.14f, 0.94f);
        if (slab && v < 0.14f && v > 0.11f) c = {0.70f, 0.70f, 0.70f, 1.0f};  // the slab's edge in shadow
      } else {
        const bool frame = u > 0.22f && u < 0.78f && v > 0.30f && v < 0.86f;
        const bool pane = u > 0.25f && u < 0.75f && v > 0.33f && v < 0.83f;
        const bool sill = u > 0.20f && u < 0.80f && v > 0.26f && v <= 0.30f;
        if (frame) c = {0.97f, 0.97f, 0.96f, 1.0f};
        // Painted after the frame, so that a border of 0.03 stays visible around the glass.
        if (pane) c = std::abs(u - 0.5f) < 0.012f ? Color{0.95f, 0.95f, 0.94f, 1.0f} : Glass(u, v, 0.25f, 0.75f, 0.33f, 0.83f);
        if (sill) c = {0.62f, 0.62f, 0.62f, 1.0f};
      }
      image.Set(x, y, Pixel(c));
    }
  }
  engine::TextureSettings settings;
  settings.filter = engine::TextureFilter::Trilinear;
  return std::make_shared<engine::Texture2D>(std::move(image), settings);
}

CityMaterials Make() {
  CityMaterials m;
  const Color office[kFacadeColours] = {
      {0.80f, 0.84f, 0.90f}, {0.88f, 0.80f, 0.66f}, {0.58f, 0.65f, 0.74f}, {0.94f, 0.94f, 0.92f}};
  const Color flats[kFacadeColours] = {
      {0.92f, 0.85f, 0.70f}, {0.78f, 0.46f, 0.34f}, {0.72f, 0.82f, 0.68f}, {0.90f, 0.72f, 0.62f}};
  // Four materials share each texture; only their tint differs.
  const auto officeWalls = FacadeTexture(Facade::Office), flatWalls = FacadeTexture(Facade::Flats);
  for (int i = 0; i < kFacadeColours; ++i) {
    // Row 0 must stay office and row 1 flats: Facade() looks them up so, and the wall slots follow
    // the same order, flats colour 2 being slot 4 + 2 = 6.
    auto& o = m.facades[0][static_cast<std::size_t>(i)];
    o = LitMaterial("officeWall" + std::to_string(i), office[i]);
    o->setMainTexture(officeWalls);
    auto& f = m.facades[1][static_cast<std::size_t>(i)];
    f = LitMaterial("flatsWall" + std::to_string(i), flats[i]);
    f->setMainTexture(flatWalls);
  }
  m.flatRoof = LitMaterial("flatRoof", {0.42f, 0.43f, 0.45f});
  m.roofTiles = LitMaterial("roofTiles", {0.62f, 0.26f, 0.20f});
  m.water = LitMaterial("water", {0.20f, 0.42f, 0.60f}, {0.03f, 0.08f, 0.12f});
  m.deck = LitMaterial("deck", {0.62f, 0.62f, 0.60f});
  m.stripes = LitMaterial("hazardStripes", {0.95f, 0.75f, 0.10f}, {0.06f, 0.05f, 0.0f});
  m.fountainStone = LitMaterial("fountainStone", {0.82f, 0.78f, 0.70f});
  return m;
}

}  // namespace

const CityMaterials& CityMaterials::Get() {
  // Initialised once, even if several threads call first together.
  static const CityMaterials shared = Make();
  return shared;
}

}  // namespace content::city
