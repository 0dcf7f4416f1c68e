/*
 * Reads the garage's catalogue and price list from JSON, taking each text whole or refusing it
 * with one logged error. The list readers share one fault record per parse: the first problem
 * found stays in it, the later readers are skipped or return early, and the half-filled result is
 * dropped at the end. The catalogue has to be loaded first, because its part counts set the
 * lengths the price lists must have. Prices are then looked up by kind and index.
 */
#include "game/garage/garage_catalogue.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "game/data/car_data_asset.h"

namespace game {
namespace {

using Json = nlohmann::json;

// The first fault found, as "entry ..." text; later checks stop once one is set.
class Faults {
 public:
  // An empty text means no fault, so a message passed to Set must never be empty.
  bool ok() const { return what_.empty(); }
  // Only the first message is kept; later calls change nothing, so the log names the entry where
  // the trouble began.
  std::nullopt_t Set(std::string what) {
    if (what_.empty()) what_ = std::move(what);
    return std::nullopt;
  }
  const std::string& what() const { return what_; }

 private:
  std::string what_;
};

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// The length counts the '#', so 7 is a colour without alpha and 9 one with it. Either case of hex
// letter is accepted, and alpha stays 255 when it isn't given.
std::optional<engine::Color> ParseColor(const std::string& text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  int bytes[4] = {0, 0, 0, 255};
  // Each round reads the two digits after position i. "#B81410" gives 184, 20 and 16 at i = 0, 2
  // and 4, then stops because 6 + 1 is not below 7; nine characters allow a fourth round for
  // alpha.
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    auto high = HexDigit(text[i + 1]), low = HexDigit(text[i + 2]);
    if (!high || !low) return std::nullopt;
    bytes[i / 2] = *high * 16 + *low;
  }
  return engine::Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

// Returns a pointer into `root`, valid only while the parsed document lives, or null after
// recording a fault. The length must match exactly; longer lists are refused as well as shorter
// ones.
const Json* Array(const Json& root, const char* member, std::size_t length, Faults& faults) {
  auto found = root.find(member);
  if (found == root.end() || !found->is_array()) {
    faults.Set(fmt::format("\"{}\" is missing or not a list", member));
    return nullptr;
  }
  if (found->size() != length) {
    faults.Set(fmt::format("\"{}\" has {} entries; the car record has {}", member, found->size(), length));
    return nullptr;
  }
  return &*found;
}

// Stops at the first bad entry, so after a fault the returned list is short and the caller has to
// check `faults` before using it.
std::vector<std::string> Designs(const Json& root, const char* member, int length, Faults& faults) {
  std::vector<std::string> designs;
  const Json* list = Array(root, member, static_cast<std::size_t>(length), faults);
  if (!list) return designs;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < list->size() && faults.ok(); ++i) {
    const Json& entry = (*list)[i];
    // The type test must come first, since get<std::string>() throws on a value that is not a
    // string.
    if (!entry.is_string() || entry.get<std::string>().empty()) {
      faults.Set(fmt::format("\"{}\" entry {} is not a design name", member, i));
    } else if (!seen.insert(entry.get<std::string>()).second) {
      faults.Set(fmt::format("\"{}\" entry {} repeats the design \"{}\"", member, i, entry.get<std::string>()));
    } else {
      designs.push_back(entry.get<std::string>());
    }
  }
  return designs;
}

// Follows the same pattern as Designs, except that a repeated colour is accepted.
std::vector<engine::Color> Colors(const Json& root, const char* member, int length, Faults& faults) {
  std::vector<engine::Color> colors;
  const Json* list = Array(root, member, static_cast<std::size_t>(length), faults);
  if (!list) return colors;
  for (std::size_t i = 0; i < list->size() && faults.ok(); ++i) {
    const Json& entry = (*list)[i];
    auto color = entry.is_string() ? ParseColor(entry.get<std::string>()) : std::nullopt;
    if (!color) {
      faults.Set(fmt::format("\"{}\" entry {} is {}, not a colour of the form #RRGGBB or #RRGGBBAA", member, i,
                             entry.dump()));
    } else {
      colors.push_back(*color);
    }
  }
  return colors;
}

// A whole number within 32 bits, at least `least`.
std::optional<std::int32_t> Whole(const Json& value, std::int64_t least) {
  // A number written with a fraction or exponent, such as 2.0, is parsed as floating point and is
  // refused even when its value is whole.
  if (!value.is_number_integer()) return std::nullopt;
  constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();
  // An unsigned value may be too large for a signed 64-bit integer, so it is first capped just
  // above the limit. 3000000000 becomes 2147483648, which the range check below still refuses.
  const std::int64_t v = value.is_number_unsigned()
                             ? static_cast<std::int64_t>(std::min<std::uint64_t>(value.get<std::uint64_t>(), kMost + 1))
                             : value.get<std::int64_t>();
  if (v < least || v > kMost) return std::nullopt;
  return static_cast<std::int32_t>(v);
}

// Returns 0 on a fault, or when one was recorded earlier. That 0 can't be mistaken for a price,
// because ParsePriceData throws away the whole result once there is a fault.
std::int32_t Single(const Json& root, const char* member, std::int64_t least, Faults& faults) {
  auto found = root.find(member);
  if (!faults.ok()) return 0;
  if (found == root.end()) return faults.Set(fmt::format("\"{}\" is missing", member)), 0;
  auto value = Whole(*found, least);
  if (!value) {
    faults.Set(fmt::format("\"{}\" is {}, not a whole number from {} within 32 bits", member, found->dump(), least));
    return 0;
  }
  return *value;
}

// A per-part price list: entry 0 free, then rising.
std::vector<std::int32_t> PartPrices(const Json& root, const char* member, int length, Faults& faults) {
  std::vector<std::int32_t> prices;
  // ParsePriceData calls this for list after list without checking in between, so the early return
  // is what stops the work after a fault.
  if (!faults.ok()) return prices;
  const Json* list = Array(root, member, static_cast<std::size_t>(length), faults);
  if (!list) return prices;
  for (std::size_t i = 0; i < list->size() && faults.ok(); ++i) {
    // Entry 0 may pass here with any value from 0, so that a wrong one gets the clearer message
    // below. The loop ends at the first fault, so for later entries prices.back() is always the
    // entry just before. Equal neighbours pass: 0, 500, 500 is accepted, while 0, 500, 400 fails
    // at entry 2.
    auto value = Whole((*list)[i], i == 0 ? 0 : 1);
    if (!value) {
      faults.Set(fmt::format("\"{}\" entry {} is {}, not a whole number from {} within 32 bits", member, i,
                             (*list)[i].dump(), i == 0 ? 0 : 1));
    } else if (i == 0 && *value != 0) {
      faults.Set(fmt::format("\"{}\" entry 0 costs {}; the part a new car has costs 0", member, *value));
    } else if (i > 0 && *value < prices.back()) {
      faults.Set(fmt::format("\"{}\" entry {} costs {}, less than the entry before it", member, i, *value));
    } else {
      prices.push_back(*value);
    }
  }
  return prices;
}

// Returning nullopt_t lets the same helper end functions that return either kind of optional.
std::nullopt_t Refuse(std::string_view what, std::string_view source, std::string_view fault) {
  engine::Log::Error("garage {} {}: {}; the garage sells nothing until it is mended", what, source, fault);
  return std::nullopt;
}

}  // namespace

int GarageCatalogue::Count(CarParts kind) const {
  auto size = [](const auto& list) { return static_cast<int>(list.size()); };
  switch (kind) {
    case CarParts::SPOILER: return size(spoilers);
    case CarParts::CAR_COLOR: return size(carColors);
    case CarParts::RIM: return size(rims);
    // One more than the designs, for index 0, which means no sticker: four designs give the
    // indices 0 to 4.
    case CarParts::STICKER: return size(stickers) + 1;
    case CarParts::HOOD: return size(hoods);
    case CarParts::EXHAUST: return size(exhausts);
    case CarParts::BAGGAGE: return size(baggages);
    case CarParts::WINDOW_COLOR: return size(windowColors);
    case CarParts::GRILL: return size(grills);
  }
  // Reached only by a value outside the cases above.
  return 0;
}

std::optional<GarageCatalogue> GarageCatalogue::Load(const std::filesystem::path& file) {
  auto text = engine::files::ReadText(file);
  if (!text) return Refuse("catalogue", file.string(), "the file cannot be read");
  return Parse(*text, file.string());
}

std::optional<GarageCatalogue> GarageCatalogue::Parse(std::string_view json, std::string_view source) {
  // With exceptions turned off, malformed text gives a discarded value instead of throwing. That
  // is not an object either, so the next test catches both.
  const Json root = Json::parse(json, nullptr, false);
  if (!root.is_object()) return Refuse("catalogue", source, "the text is not a JSON object");
  using S = CatalogueSizes;
  Faults faults;
  GarageCatalogue c;
  c.spoilers = Designs(root, "spoilers", S::kSpoilers, faults);
  if (faults.ok()) c.carColors = Colors(root, "carColors", S::kCarColors, faults);
  if (faults.ok()) c.rims = Designs(root, "rims", S::kRims, faults);
  // This is the number of designs, one less than the sticker indices that Count reports.
  if (faults.ok()) c.stickers = Designs(root, "stickers", S::kStickerTextures, faults);
  if (faults.ok()) c.hoods = Designs(root, "hoods", S::kHoods, faults);
  if (faults.ok()) c.exhausts = Designs(root, "exhausts", S::kExhausts, faults);
  if (faults.ok()) c.baggages = Designs(root, "baggages", S::kBaggages, faults);
  if (faults.ok()) c.windowColors = Colors(root, "windowColors", S::kWindowColors, faults);
  if (faults.ok()) c.grills = Designs(root, "grills", S::kGrills, faults);
  if (!faults.ok()) return Refuse("catalogue", source, faults.what());
  return c;
}

std::int32_t PriceOf(const PriceData& prices, CarParts kind, int index) {
  // An index outside the list costs 0 instead of reading past the end, so a result of 0 doesn't by
  // itself prove that the part exists.
  auto at = [index](const std::vector<std::int32_t>& list) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : 0;
  };
  switch (kind) {
    case CarParts::SPOILER: return at(prices.spoilerPrices);
    // One price covers the whole kind, so the index is not looked at here, nor for stickers.
    case CarParts::CAR_COLOR: return prices.carColorPrice;
    case CarParts::RIM: return at(prices.rimPrices);
    case CarParts::STICKER: return prices.stickerPrice;
    case CarParts::HOOD: return at(prices.hoodPrices);
    case CarParts::EXHAUST: return at(prices.exhaustPrices);
    case CarParts::BAGGAGE: return at(prices.baggagePrices);
    case CarParts::WINDOW_COLOR: return at(prices.windowColorPrices);
    case CarParts::GRILL: return at(prices.grillPrices);
  }
  return 0;
}

std::optional<PriceData> LoadPriceData(const std::filesystem::path& file, const GarageCatalogue& catalogue) {
  auto text = engine::files::ReadText(file);
  if (!text) return Refuse("price list", file.string(), "the file cannot be read");
  return ParsePriceData(*text, file.string(), catalogue);
}

std::optional<PriceData> ParsePriceData(std::string_view json, std::string_view source,
                                        const GarageCatalogue& catalogue) {
  const Json root = Json::parse(json, nullptr, false);
  if (!root.is_object()) return Refuse("price list", source, "the text is not a JSON object");
  Faults faults;
  PriceData p;
  // Car prices are checked more loosely than part prices: the list may have any length, each entry
  // may be 0, and no order is asked for.
  auto carPrices = root.find("carPrices");
  if (carPrices == root.end() || !carPrices->is_array()) {
    faults.Set("\"carPrices\" is missing or not a list");
  } else {
    for (std::size_t i = 0; i < carPrices->size() && faults.ok(); ++i) {
      auto value = Whole((*carPrices)[i], 0);
      if (!value) faults.Set(fmt::format("\"carPrices\" entry {} is not a whole number from 0 within 32 bits", i));
      else p.carPrices.push_back(*value);
    }
  }
  // Taking the length from the catalogue gives every part index exactly one price. The calls need
  // no check between them, since PartPrices and Single both return at once after a fault.
  p.spoilerPrices = PartPrices(root, "spoilerPrices", catalogue.Count(CarParts::SPOILER), faults);
  p.carColorPrice = Single(root, "carColorPrice", 1, faults);
  p.rimPrices = PartPrices(root, "rimPrices", catalogue.Count(CarParts::RIM), faults);
  p.stickerPrice = Single(root, "stickerPrice", 1, faults);
  p.hoodPrices = PartPrices(root, "hoodPrices", catalogue.Count(CarParts::HOOD), faults);
  p.exhaustPrices = PartPrices(root, "exhaustPrices", catalogue.Count(CarParts::EXHAUST), faults);
  p.baggagePrices = PartPrices(root, "baggagePrices", catalogue.Count(CarParts::BAGGAGE), faults);
  p.windowColorPrices = PartPrices(root, "windowColorPrices", catalogue.Count(CarParts::WINDOW_COLOR), faults);
  p.grillPrices = PartPrices(root, "grillPrices", catalogue.Count(CarParts::GRILL), faults);
  // These two may be 0, while the paint and sticker prices above must be at least 1.
  p.airportPrice = Single(root, "airportPrice", 0, faults);
  p.cityPrice = Single(root, "cityPrice", 0, faults);
  if (!faults.ok()) return Refuse("price list", source, faults.what());
  return p;
}

}  // namespace game
