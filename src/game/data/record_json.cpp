#include "game/data/record_json.h"

#include <cstdint>
#include <limits>
#include <utility>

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
// alone; a member of the wrong kind leaves it alone too and is noted by name (with `where`, the
// object's place in the record, in front).
class Reader {
 public:
  Reader(const Json& object, std::vector<std::string>& bad, std::string where = {})
      : object_(object), bad_(bad), where_(std::move(where)) {}

  template <class Int>
  void Integer(const char* name, Int& field) {
    const Json* value = Find(name);
    if (!value) return;
    if (auto v = IntegerValue<Int>(*value)) {
      field = *v;
    } else {
      Bad(name);
    }
  }

  void Boolean(const char* name, bool& field) {
    const Json* value = Find(name);
    if (!value) return;
    if (!value->is_boolean()) return Bad(name);
    field = value->get<bool>();
  }

  // An array of flags (or null for none). Elements that are not booleans read as not owned, so
  // one damaged flag costs that part and not the whole kind.
  void Flags(const char* name, OwnershipFlags& field) {
    const Json* value = Find(name);
    if (!value) return;
    if (value->is_null()) {
      field.reset();
      return;
    }
    if (!value->is_array()) return Bad(name);
    std::vector<bool> flags;
    flags.reserve(value->size());
    bool clean = true;
    for (const Json& element : *value) {
      clean = clean && element.is_boolean();
      flags.push_back(element.is_boolean() && element.get<bool>());
    }
    field = std::move(flags);
    if (!clean) Bad(name);
  }

  // A value name, or (as older writers stored them) the value's number.
  template <class E>
  void Enumeration(const char* name, E& field) {
    const Json* value = Find(name);
    if (!value) return;
    if (value->is_string()) {
      auto parsed = EnumFromName<E>(value->get_ref<const std::string&>());
      if (!parsed) return Bad(name);
      field = *parsed;
    } else if (auto number = IntegerValue<std::int32_t>(*value)) {
      field = static_cast<E>(*number);
    } else {
      Bad(name);
    }
  }

  const Json* Find(const char* name) const {
    auto it = object_.find(name);
    return it == object_.end() ? nullptr : &*it;
  }

  void Bad(const char* name) { bad_.push_back(where_ + name); }

 private:
  template <class Int>
  static std::optional<Int> IntegerValue(const Json& value) {
    if (value.is_number_unsigned()) {
      auto v = value.get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return std::nullopt;
      return static_cast<Int>(v);
    }
    if (value.is_number_integer()) {
      auto v = value.get<std::int64_t>();
      if (v < static_cast<std::int64_t>(std::numeric_limits<Int>::min()) ||
          v > static_cast<std::int64_t>(std::numeric_limits<Int>::max())) {
        return std::nullopt;
      }
      return static_cast<Int>(v);
    }
    return std::nullopt;
  }

  const Json& object_;
  std::vector<std::string>& bad_;
  std::string where_;
};

void ReadSlots(const Json& j, CarDataSlots& r, std::vector<std::string>& bad, std::string where = {}) {
  Reader in(j, bad, std::move(where));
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
}

// Parses the text, refusing what no record can be: not JSON, not an object, nested deeper than a
// record ever is, or holding an array longer than any catalogue. The checks run while parsing, so
// a hostile text is refused before it is built in memory.
std::optional<Json> ParseObject(std::string_view text, std::string& refusal) {
  bool tooDeep = false;
  bool tooLong = false;
  std::vector<std::size_t> counts;  // elements seen so far in each open array; kObject for objects
  constexpr std::size_t kObject = SIZE_MAX;
  // One more element in the innermost open container, when that is an array.
  auto countElement = [&] {
    if (!counts.empty() && counts.back() != kObject && ++counts.back() > kMaxStoredArray) tooLong = true;
  };
  auto check = [&](int depth, nlohmann::json::parse_event_t event, Json& /*parsed*/) {
    using Event = nlohmann::json::parse_event_t;
    if (depth > kMaxStoredNesting) tooDeep = true;
    if (tooDeep || tooLong) return false;
    switch (event) {
      case Event::array_start:
        counts.push_back(0);
        break;
      case Event::object_start:
        counts.push_back(kObject);
        break;
      case Event::array_end:
      case Event::object_end:
        // A finished array or object is itself an element of the container around it.
        if (!counts.empty()) counts.pop_back();
        countElement();
        break;
      case Event::value:
        countElement();
        break;
      case Event::key:
        break;
    }
    return !tooLong;
  };
  Json j = Json::parse(text.begin(), text.end(), check, false);
  if (tooDeep) {
    refusal = "nested more deeply than a record is";
  } else if (tooLong) {
    refusal = "holds an array of more than " + std::to_string(kMaxStoredArray) + " entries";
  } else if (j.is_discarded()) {
    refusal = "not JSON";
  } else if (!j.is_object()) {
    refusal = "not a JSON object";
  } else {
    return j;
  }
  return std::nullopt;
}

// Parses the text and, when it can be a record, fills a copy of `base` from it with `fill`.
template <class Record, class Fill>
RecordRead<Record> ReadOnto(std::string_view text, const Record& base, Fill fill) {
  RecordRead<Record> read;
  auto j = ParseObject(text, read.refusal);
  if (!j) return read;
  Record r = base;
  fill(*j, r, read.badMembers);
  read.record = std::move(r);
  return read;
}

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
RecordRead<GameData> ReadRecord<GameData>(std::string_view text, const GameData& base) {
  return ReadOnto(text, base, [](const Json& j, GameData& r, std::vector<std::string>& bad) {
    Reader in(j, bad);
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
  });
}

template <>
RecordRead<CarDataSlots> ReadRecord<CarDataSlots>(std::string_view text, const CarDataSlots& base) {
  return ReadOnto(text, base,
                  [](const Json& j, CarDataSlots& r, std::vector<std::string>& bad) { ReadSlots(j, r, bad); });
}

// A car that is not an object keeps its place (with no values), so the cars after it keep their
// indices.
template <>
RecordRead<CarData> ReadRecord<CarData>(std::string_view text, const CarData& base) {
  return ReadOnto(text, base, [](const Json& j, CarData& r, std::vector<std::string>& bad) {
    Reader in(j, bad);
    const Json* cars = in.Find("carDatas");
    if (cars && cars->is_array()) {
      r.carDatas.resize(cars->size());
      for (std::size_t k = 0; k < cars->size(); ++k) {
        const std::string where = "carDatas[" + std::to_string(k) + "]";
        if ((*cars)[k].is_object()) {
          ReadSlots((*cars)[k], r.carDatas[k], bad, where + ".");
        } else {
          bad.push_back(where);
        }
      }
    } else if (cars && cars->is_null()) {
      r.carDatas.clear();
    } else if (cars) {
      in.Bad("carDatas");
    }
  });
}

template <>
RecordRead<FirstCarFeatures> ReadRecord<FirstCarFeatures>(std::string_view text, const FirstCarFeatures& base) {
  return ReadOnto(text, base, [](const Json& j, FirstCarFeatures& r, std::vector<std::string>& bad) {
    Reader in(j, bad);
    in.Enumeration("model", r.model);
    in.Integer("year", r.year);
    in.Enumeration("fuelType", r.fuelType);
    in.Integer("km", r.km);
    in.Enumeration("hp", r.hp);
    in.Enumeration("cc", r.cc);
  });
}

}  // namespace game
