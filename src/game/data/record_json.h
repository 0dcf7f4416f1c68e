#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/car_data.h"
#include "game/data/first_car_features.h"
#include "game/data/game_data.h"

namespace game {

// The stored JSON form of the saved records: one compact object (no white space) whose members
// are the record's fields, named as the fields and written in declaration order; integers as
// decimal numbers, booleans as true/false, a missing ownership array as null, enumerations as
// their value names ("_16ie", "gasAndLpg"). An enumeration value without a name is written as its
// number.
std::string ToJson(const GameData& record);
std::string ToJson(const CarDataSlots& record);
std::string ToJson(const CarData& record);
std::string ToJson(const FirstCarFeatures& record);

// The most entries a stored array (the cars, or one kind's ownership flags) may hold. The
// catalogues have a handful of entries; a record with far more is damaged or hostile and is
// refused whole rather than grown into memory and written back at every save.
inline constexpr std::size_t kMaxStoredArray = 256;
// The deepest nesting of arrays and objects a stored record may have (a record needs three).
inline constexpr int kMaxStoredNesting = 16;

// What reading a record's stored text gave.
template <class Record>
struct RecordRead {
  // The record, when the text is a JSON object of acceptable size: every member that holds a
  // value of its field's kind is read, the rest keep the value of the record passed in.
  std::optional<Record> record;
  // Members whose value was of the wrong kind or out of range and were left at that value (for an
  // ownership array with a few bad elements, the bad elements read as not owned).
  std::vector<std::string> badMembers;
  // Why nothing was read, when there is no record: not JSON, not an object, nested too deeply,
  // or an array longer than kMaxStoredArray.
  std::string refusal;

  // True when the text was exactly a record of this kind.
  bool Clean() const { return record && badMembers.empty(); }
  // What is wrong with the text, for a log line; empty when it is clean.
  std::string Problem() const {
    if (!record) return refusal;
    std::string text;
    for (const std::string& member : badMembers) text += (text.empty() ? "wrong value for " : ", ") + member;
    return text;
  }
};

// Reads a record from its stored form on top of `base`. Members absent from the text leave their
// field at `base`'s value and unknown members are ignored; enumerations are read from their
// names (or numbers). A member of the wrong kind (a number where a boolean belongs, a value out
// of the field's range, an unknown enumeration name) is left at `base`'s value and reported, so
// the caller can keep what did parse and set the damaged file aside.
template <class Record>
RecordRead<Record> ReadRecord(std::string_view text, const Record& base = Record{});

template <>
RecordRead<GameData> ReadRecord<GameData>(std::string_view text, const GameData& base);
template <>
RecordRead<CarDataSlots> ReadRecord<CarDataSlots>(std::string_view text, const CarDataSlots& base);
template <>
RecordRead<CarData> ReadRecord<CarData>(std::string_view text, const CarData& base);
template <>
RecordRead<FirstCarFeatures> ReadRecord<FirstCarFeatures>(std::string_view text, const FirstCarFeatures& base);

// Strict reading: the record only when the text is exactly a record of this kind (ReadRecord on
// a default record, clean); nothing otherwise.
template <class Record>
std::optional<Record> ParseRecord(std::string_view text) {
  RecordRead<Record> read = ReadRecord<Record>(text);
  if (!read.Clean()) return std::nullopt;
  return std::move(read.record);
}

}  // namespace game
