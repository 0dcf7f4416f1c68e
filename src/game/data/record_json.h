#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// Reads a record from its stored form. Members absent from the text leave their field at the
// default and unknown members are ignored; enumerations are read from their names (or numbers).
// Nothing when the text is not a JSON object or a member has the wrong kind of value (a number
// where a boolean belongs, a value out of the field's range, an unknown enumeration name): the
// whole record is then unreadable, the caller decides what stands in for it.
template <class Record>
std::optional<Record> ParseRecord(std::string_view text);

template <>
std::optional<GameData> ParseRecord<GameData>(std::string_view text);
template <>
std::optional<CarDataSlots> ParseRecord<CarDataSlots>(std::string_view text);
template <>
std::optional<CarData> ParseRecord<CarData>(std::string_view text);
template <>
std::optional<FirstCarFeatures> ParseRecord<FirstCarFeatures>(std::string_view text);

}  // namespace game
