/*
 * Turns lists of design names into the parts, textures, colours and prices the garage works with.
 * AssetsFromCatalogue runs each list of designs through Templates with that list's factory and
 * gives up at the first unknown name. ShippedGarageAssets loads the catalogue file, passes it
 * through that function, adds the prices and keeps the result for the rest of the run.
 */
#include "content/car/garage_assets.h"

#include <string>

#include "content/asset_paths.h"
#include "content/car/car_parts.h"
#include "content/car/sticker_designs.h"
#include "engine/core/log.h"

namespace content::car {
namespace {

// Templates for every design of a list; false (with the error line) at the first unknown one.
template <class Make, class Out>
bool Templates(const std::vector<std::string>& designs, const char* member, std::string_view source, Make make,
               Out& out) {
  for (std::size_t i = 0; i < designs.size(); ++i) {
    auto made = make(designs[i]);
    if (!made) {
      engine::Log::Error("garage catalogue {}: \"{}\" entry {} names \"{}\", a design the game does not have; the "
                         "garage sells nothing until it is mended",
                         source, member, i, designs[i]);
      return false;
    }
    out.push_back(std::move(made));
  }
  return true;
}

}  // namespace

std::optional<GarageAssets> AssetsFromCatalogue(const game::GarageCatalogue& catalogue, std::string_view source) {
  GarageAssets a;
  a.catalogue = catalogue;
  a.carColorData.colors = catalogue.carColors;
  a.windowColorData.colors = catalogue.windowColors;
  // Boot designs get no template here and are checked by name alone: a known one makes 1, an
  // unknown one 0, which Templates takes as a failure. The 1s gathered in boots are not used
  // afterwards.
  auto known = [](const std::string& d) { return d == "standard" || d == "sport_lid" || d == "speaker_box" || d == "sport_speaker"; };
  std::vector<int> boots;
  // The && chain stops at the first list that fails, so a catalogue with several bad entries still
  // logs one line.
  const bool ok =
      Templates(catalogue.spoilers, "spoilers", source, SpoilerPrefab, a.spoilerData.spoilers) &&
      Templates(catalogue.rims, "rims", source, RimPrefab, a.rimData.rims) &&
      Templates(catalogue.stickers, "stickers", source, StickerTexture, a.stickerData.stickers) &&
      Templates(catalogue.hoods, "hoods", source, HoodPrefab, a.hoodData.hoods) &&
      Templates(catalogue.exhausts, "exhausts", source, ExhaustPrefab, a.exhaustData.exhausts) &&
      Templates(catalogue.baggages, "baggages", source, [&](const std::string& d) { return known(d) ? 1 : 0; }, boots) &&
      Templates(catalogue.grills, "grills", source, GrillPrefab, a.grillData.grills);
  if (!ok) return std::nullopt;
  return a;
}

const GarageAssets& ShippedGarageAssets() {
  static const GarageAssets assets = [] {
    const auto file = AssetDirectory() / game::GarageCatalogue::kAssetFile;
    auto catalogue = game::GarageCatalogue::Load(file);
    if (!catalogue) return GarageAssets{};
    auto made = AssetsFromCatalogue(*catalogue, file.string());
    if (!made) return GarageAssets{};
    // Prices are read against the loaded catalogue. If that fails, the templates already built are
    // dropped as well and the result is empty.
    auto prices = game::LoadPriceData(AssetDirectory() / game::GarageCatalogue::kPriceFile, *catalogue);
    if (!prices) return GarageAssets{};
    made->priceData = *prices;
    return *made;
  }();
  return assets;
}

}  // namespace content::car
