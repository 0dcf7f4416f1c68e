#include "game/progression/first_car_listings.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "game/garage/garage_catalogue.h"

namespace game {
namespace {

using Json = nlohmann::json;

class ListingReader {
 public:
  ListingReader(const Json& entry, const GarageCatalogue& catalogue) : entry_(entry), catalogue_(catalogue) {}

  std::optional<FirstCarData> Read() {
    if (!entry_.is_object()) return Fail("is not a JSON object");
    FirstCarData car;
    if (!Text("descriptionEN", car.descriptionEN) || !Text("descriptionTR", car.descriptionTR)) return std::nullopt;
    auto price = Whole(entry_, "price", 0, kMost);
    auto model = Named<Enums::CarModel>("model");
    auto year = Whole(entry_, "year", 1950, 2100);
    auto fuel = Named<Enums::FuelType>("fuelType");
    auto km = Whole(entry_, "km", 0, kMost);
    auto hp = Named<Enums::HorsePower>("hp");
    auto cc = Named<Enums::EngineCapacity>("cc");
    auto color = Named<Enums::Color>("color");
    if (!price || !model || !year || !fuel || !km || !hp || !cc || !color) return std::nullopt;
    car.price = *price;
    car.model = *model;
    car.year = *year;
    car.fuelType = *fuel;
    car.km = *km;
    car.hp = *hp;
    car.cc = *cc;
    car.color = *color;
    auto parts = entry_.find("parts");
    if (parts == entry_.end() || !parts->is_object()) return Fail("has no \"parts\" object");
    const std::pair<const char*, std::pair<CarParts, std::int32_t FirstCarData::*>> kinds[] = {
        {"spoiler", {CarParts::SPOILER, &FirstCarData::spoilerIndex}},
        {"color", {CarParts::CAR_COLOR, &FirstCarData::colorIndex}},
        {"rim", {CarParts::RIM, &FirstCarData::rimIndex}},
        {"sticker", {CarParts::STICKER, &FirstCarData::stickerIndex}},
        {"hood", {CarParts::HOOD, &FirstCarData::hoodIndex}},
        {"exhaust", {CarParts::EXHAUST, &FirstCarData::exhaustIndex}},
        {"baggage", {CarParts::BAGGAGE, &FirstCarData::baggageIndex}},
        {"windowColor", {CarParts::WINDOW_COLOR, &FirstCarData::windowColorIndex}},
        {"grill", {CarParts::GRILL, &FirstCarData::grillIndex}},
    };
    for (const auto& [member, kind] : kinds) {
      auto index = Whole(*parts, member, 0, catalogue_.Count(kind.first) - 1, "part ");
      if (!index) return std::nullopt;
      car.*kind.second = *index;
    }
    return car;
  }

  const std::string& error() const { return error_; }

 private:
  static constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();

  std::nullopt_t Fail(std::string what) {
    if (error_.empty()) error_ = std::move(what);
    return std::nullopt;
  }

  bool Text(const char* member, std::string& out) {
    auto found = entry_.find(member);
    if (found == entry_.end() || !found->is_string() || found->get<std::string>().empty()) {
      Fail(fmt::format("has no \"{}\" text", member));
      return false;
    }
    out = found->get<std::string>();
    return true;
  }

  std::optional<std::int32_t> Whole(const Json& object, const char* member, std::int64_t least, std::int64_t most,
                                    const char* what = "") {
    auto found = object.find(member);
    if (found == object.end()) return Fail(fmt::format("has no {}\"{}\"", what, member));
    if (!found->is_number_integer()) return Fail(fmt::format("has a {}\"{}\" that is not a whole number", what, member));
    const std::int64_t value = found->is_number_unsigned()
                                   ? static_cast<std::int64_t>(std::min<std::uint64_t>(found->get<std::uint64_t>(), kMost + 1))
                                   : found->get<std::int64_t>();
    if (value < least || value > most) {
      return Fail(fmt::format("has {}\"{}\" {}, outside {} to {}", what, member, found->dump(), least, most));
    }
    return static_cast<std::int32_t>(value);
  }

  template <class E>
  std::optional<E> Named(const char* member) {
    auto found = entry_.find(member);
    if (found == entry_.end()) return Fail(fmt::format("has no \"{}\"", member));
    auto value = found->is_string() ? EnumFromName<E>(found->get<std::string>()) : std::nullopt;
    if (!value) return Fail(fmt::format("has \"{}\" {}, which is not one of its names", member, found->dump()));
    return value;
  }

  const Json& entry_;
  const GarageCatalogue& catalogue_;
  std::string error_;
};

std::nullopt_t Refuse(std::string_view source, std::string_view what) {
  engine::Log::Error("first-car listings {}: {}; the marketplace has no cars to offer", source, what);
  return std::nullopt;
}

}  // namespace

std::optional<FirstCarListings> FirstCarListings::Load(const std::filesystem::path& file,
                                                       const GarageCatalogue& catalogue) {
  auto text = engine::files::ReadText(file);
  if (!text) return Refuse(file.string(), "the file cannot be read");
  return Parse(*text, file.string(), catalogue);
}

std::optional<FirstCarListings> FirstCarListings::Parse(std::string_view json, std::string_view source,
                                                        const GarageCatalogue& catalogue) {
  const Json root = Json::parse(json, nullptr, false);
  if (!root.is_object()) return Refuse(source, "the text is not a JSON object");
  auto list = root.find("listings");
  if (list == root.end() || !list->is_array()) return Refuse(source, "there is no \"listings\" list");
  if (list->size() < static_cast<std::size_t>(kListingCount)) {
    return Refuse(source, fmt::format("there are {} listings; the marketplace draws from {}", list->size(), kListingCount));
  }
  FirstCarListings listings;
  for (std::size_t i = 0; i < list->size(); ++i) {
    ListingReader reader((*list)[i], catalogue);
    auto car = reader.Read();
    if (!car) return Refuse(source, fmt::format("listing {} {}", i, reader.error()));
    listings.listings.push_back(std::move(*car));
  }
  return listings;
}

}  // namespace game
