#include "game/data/record_json.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace game {
namespace {

// Keeps members in the order they are added, which is the records' declaration order.
using Json = nlohmann::ordered_json;

Json FlagsJson(const OwnershipFlags& flags) {
  if (!flags) return nullptr;
  Json array = Json::array();
  for (bool flag : *flags) array.push_back(flag);
  return array;
}

template <class E>
Json EnumJson(E value) {
  std::string_view name = EnumName(value);
  if (name.empty()) return static_cast<std::int64_t>(value);
  return std::string(name);
}

Json SlotsJson(const CarDataSlots& r) {
  Json j = Json::object();
  j["iscu"] = r.iscu;
  j["sp"] = r.sp;
  j["cc"] = r.cc;
  j["rm"] = r.rm;
  j["st"] = r.st;
  j["hd"] = r.hd;
  j["ex"] = r.ex;
  j["bg"] = r.bg;
  j["wc"] = r.wc;
  j["gr"] = r.gr;
  j["spoilers"] = FlagsJson(r.spoilers);
  j["colors"] = FlagsJson(r.colors);
  j["rims"] = FlagsJson(r.rims);
  j["stickers"] = FlagsJson(r.stickers);
  j["hoods"] = FlagsJson(r.hoods);
  j["exhausts"] = FlagsJson(r.exhausts);
  j["baggages"] = FlagsJson(r.baggages);
  j["windowColors"] = FlagsJson(r.windowColors);
  j["grills"] = FlagsJson(r.grills);
  return j;
}

// Reads the members of one JSON object into a record's fields. Absent members leave the field
// alone; a member of the wrong kind marks the whole object unreadable.
class Reader {
 public:
  explicit Reader(const Json& object) : object_(object), ok_(object.is_object()) {}

  bool ok() const { return ok_; }

  template <class Int>
  void Integer(const char* name, Int& field) {
    const Json* value = Find(name);
    if (!value) return;
    if (value->is_number_unsigned()) {
      auto v = value->get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return Fail();
      field = static_cast<Int>(v);
    } else if (value->is_number_integer()) {
      auto v = value->get<std::int64_t>();
      if (v < static_cast<std::int64_t>(std::numeric_limits<Int>::min()) ||
          v > static_cast<std::int64_t>(std::numeric_limits<Int>::max())) {
        return Fail();
      }
      field = static_cast<Int>(v);
    } else {
      Fail();
    }
  }

  void Boolean(const char* name, bool& field) {
    const Json* value = Find(name);
    if (!value) return;
    if (!value->is_boolean()) return Fail();
    field = value->get<bool>();
  }

  void Flags(const char* name, OwnershipFlags& field) {
    const Json* value = Find(name);
    if (!value) return;
    if (value->is_null()) {
      field.reset();
      return;
    }
    if (!value->is_array()) return Fail();
    std::vector<bool> flags;
    flags.reserve(value->size());
    for (const Json& element : *value) {
      if (!element.is_boolean()) return Fail();
      flags.push_back(element.get<bool>());
    }
    field = std::move(flags);
  }

  // A value name, or (as older writers stored them) the value's number.
  template <class E>
  void Enumeration(const char* name, E& field) {
    const Json* value = Find(name);
    if (!value) return;
    if (value->is_string()) {
      auto parsed = EnumFromName<E>(value->get_ref<const std::string&>());
      if (!parsed) return Fail();
      field = *parsed;
    } else if (value->is_number_integer()) {
      std::int32_t number = 0;
      Integer(name, number);
      if (ok_) field = static_cast<E>(number);
    } else {
      Fail();
    }
  }

  const Json* Find(const char* name) const {
    if (!ok_) return nullptr;
    auto it = object_.find(name);
    return it == object_.end() ? nullptr : &*it;
  }

  void Fail() { ok_ = false; }

 private:
  const Json& object_;
  bool ok_;
};

std::optional<CarDataSlots> ReadSlots(const Json& j) {
  CarDataSlots r;
  Reader in(j);
  in.Boolean("iscu", r.iscu);
  in.Integer("sp", r.sp);
  in.Integer("cc", r.cc);
  in.Integer("rm", r.rm);
  in.Integer("st", r.st);
  in.Integer("hd", r.hd);
  in.Integer("ex", r.ex);
  in.Integer("bg", r.bg);
  in.Integer("wc", r.wc);
  in.Integer("gr", r.gr);
  in.Flags("spoilers", r.spoilers);
  in.Flags("colors", r.colors);
  in.Flags("rims", r.rims);
  in.Flags("stickers", r.stickers);
  in.Flags("hoods", r.hoods);
  in.Flags("exhausts", r.exhausts);
  in.Flags("baggages", r.baggages);
  in.Flags("windowColors", r.windowColors);
  in.Flags("grills", r.grills);
  if (!in.ok()) return std::nullopt;
  return r;
}

Json Parse(std::string_view text) { return Json::parse(text.begin(), text.end(), nullptr, false); }

}  // namespace

std::string ToJson(const GameData& r) {
  Json j = Json::object();
  j["ownedCarIndex"] = r.ownedCarIndex;
  j["playerMoney"] = r.playerMoney;
  j["skillLevel"] = r.skillLevel;
  j["unlockedParking"] = r.unlockedParking;
  j["unlockedSlalom"] = r.unlockedSlalom;
  j["unlockedDrift"] = r.unlockedDrift;
  j["isRemovedAds"] = r.isRemovedAds;
  j["isAirport"] = r.isAirport;
  j["isCity"] = r.isCity;
  j["isPurchasedAllParts"] = r.isPurchasedAllParts;
  return j.dump();
}

std::string ToJson(const CarDataSlots& r) { return SlotsJson(r).dump(); }

std::string ToJson(const CarData& r) {
  Json cars = Json::array();
  for (const CarDataSlots& car : r.carDatas) cars.push_back(SlotsJson(car));
  Json j = Json::object();
  j["carDatas"] = std::move(cars);
  return j.dump();
}

std::string ToJson(const FirstCarFeatures& r) {
  Json j = Json::object();
  j["model"] = EnumJson(r.model);
  j["year"] = r.year;
  j["fuelType"] = EnumJson(r.fuelType);
  j["km"] = r.km;
  j["hp"] = EnumJson(r.hp);
  j["cc"] = EnumJson(r.cc);
  return j.dump();
}

template <>
std::optional<GameData> ParseRecord<GameData>(std::string_view text) {
  Json j = Parse(text);
  GameData r;
  Reader in(j);
  in.Integer("ownedCarIndex", r.ownedCarIndex);
  in.Integer("playerMoney", r.playerMoney);
  in.Integer("skillLevel", r.skillLevel);
  in.Integer("unlockedParking", r.unlockedParking);
  in.Integer("unlockedSlalom", r.unlockedSlalom);
  in.Integer("unlockedDrift", r.unlockedDrift);
  in.Boolean("isRemovedAds", r.isRemovedAds);
  in.Boolean("isAirport", r.isAirport);
  in.Boolean("isCity", r.isCity);
  in.Boolean("isPurchasedAllParts", r.isPurchasedAllParts);
  if (!in.ok()) return std::nullopt;
  return r;
}

template <>
std::optional<CarDataSlots> ParseRecord<CarDataSlots>(std::string_view text) {
  return ReadSlots(Parse(text));
}

template <>
std::optional<CarData> ParseRecord<CarData>(std::string_view text) {
  Json j = Parse(text);
  Reader in(j);
  CarData r;
  if (const Json* cars = in.Find("carDatas"); cars && !cars->is_null()) {
    if (!cars->is_array()) return std::nullopt;
    for (const Json& car : *cars) {
      auto slots = ReadSlots(car);
      if (!slots) return std::nullopt;
      r.carDatas.push_back(std::move(*slots));
    }
  }
  if (!in.ok()) return std::nullopt;
  return r;
}

template <>
std::optional<FirstCarFeatures> ParseRecord<FirstCarFeatures>(std::string_view text) {
  Json j = Parse(text);
  FirstCarFeatures r;
  Reader in(j);
  in.Enumeration("model", r.model);
  in.Integer("year", r.year);
  in.Enumeration("fuelType", r.fuelType);
  in.Integer("km", r.km);
  in.Enumeration("hp", r.hp);
  in.Enumeration("cc", r.cc);
  if (!in.ok()) return std::nullopt;
  return r;
}

}  // namespace game
