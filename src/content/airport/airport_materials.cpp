/*
 * Fills the one shared set of airport materials on the first call of Get: two are recoloured
 * copies of the parking lot's paving, and the rest are made from plain colours by LitMaterial.
 */
#include "content/airport/airport_materials.h"

#include <memory>
#include <string>

#include "content/lit_material.h"

namespace content::airport {
namespace {

using engine::Color;

// The lot's asphalt (its texture and all) in another colour.
MaterialPtr Recoloured(const MaterialPtr& from, std::string name, const Color& color, float textureScale) {
  // Copies the material itself, not just the pointer, so that the new colour and texture scale
  // leave the lot's own paving unchanged. `from` must not be null.
  auto material = std::make_shared<engine::Material>(*from);
  material->name = std::move(name);
  material->setColor(color);
  material->setMainTextureScale({textureScale, textureScale});
  return material;
}

// A material added to the struct has to be set here too, or its pointer stays empty.
AirportMaterials Make() {
  const parking::ParkingMaterials& lot = parking::ParkingMaterials::Get();
  AirportMaterials m;
  m.runway = Recoloured(lot.asphalt, "runway", {0.25f, 0.26f, 0.28f}, 0.5f);
  m.apron = Recoloured(lot.pavement, "apron", {0.66f, 0.66f, 0.64f}, 0.35f);

  m.aircraftWhite = LitMaterial("aircraftWhite", {0.93f, 0.94f, 0.95f}, {0.06f, 0.06f, 0.06f});
  m.aircraftGrey = LitMaterial("aircraftGrey", {0.62f, 0.64f, 0.67f});
  m.aircraftDark = LitMaterial("aircraftDark", {0.09f, 0.10f, 0.12f});
  // With fewer than three entries the remaining pointers would be empty.
  m.tails = {LitMaterial("tailRed", {0.78f, 0.10f, 0.12f}), LitMaterial("tailBlue", {0.10f, 0.25f, 0.62f}),
             LitMaterial("tailTeal", {0.05f, 0.55f, 0.52f})};

  m.cladding = LitMaterial("cladding", {0.52f, 0.60f, 0.68f});
  m.hangarDoor = LitMaterial("hangarDoor", {0.80f, 0.82f, 0.84f});
  m.terminalWall = LitMaterial("terminalWall", {0.86f, 0.85f, 0.82f});
  m.roofLight = LitMaterial("roofLight", {0.74f, 0.76f, 0.78f});
  m.fireRed = LitMaterial("fireRed", {0.80f, 0.12f, 0.10f});
  m.tankWhite = LitMaterial("tankWhite", {0.90f, 0.90f, 0.88f});

  m.lightBlue = LitMaterial("lightBlue", {0.1f, 0.2f, 0.5f}, {0.20f, 0.45f, 1.0f});
  m.lightRed = LitMaterial("lightRed", {0.5f, 0.1f, 0.1f}, {1.0f, 0.20f, 0.15f});
  m.lightGreen = LitMaterial("lightGreen", {0.1f, 0.5f, 0.2f}, {0.25f, 1.0f, 0.35f});
  m.signYellow = LitMaterial("signYellow", {0.98f, 0.80f, 0.10f}, {0.20f, 0.16f, 0.0f});
  m.signBlack = LitMaterial("signBlack", {0.06f, 0.06f, 0.06f});
  m.windsock = LitMaterial("windsock", {1.0f, 0.42f, 0.08f}, {0.12f, 0.04f, 0.0f});
  return m;
}

}  // namespace

const AirportMaterials& AirportMaterials::Get() {
  // Initialised once, even if several threads call at the same time; callers share these
  // materials, so altering one alters it wherever it is used.
  static const AirportMaterials shared = Make();
  return shared;
}

}  // namespace content::airport
