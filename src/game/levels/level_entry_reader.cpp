#include "game/levels/level_entry_reader.h"

#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

namespace game {

LevelEntryReader::LevelEntryReader(const nlohmann::json& object, std::string label, const LayoutRegistry& layouts)
    : object_(object), label_(std::move(label)), layouts_(layouts) {}

std::nullopt_t LevelEntryReader::Fail(std::string_view what) {
  if (error_.empty()) error_ = fmt::format("{} {}", label_, what);
  return std::nullopt;
}

bool LevelEntryReader::IsObject() {
  if (object_.is_object()) return true;
  Fail("is not a JSON object");
  return false;
}

const nlohmann::json* LevelEntryReader::Member(const char* member) {
  auto found = object_.find(member);
  if (found != object_.end()) return &*found;
  Fail(fmt::format("has no \"{}\"", member));
  return nullptr;
}

std::optional<std::int32_t> LevelEntryReader::Integer(const char* member, std::int32_t least) {
  const nlohmann::json* value = Member(member);
  if (!value) return std::nullopt;
  if (!value->is_number_integer()) return Fail(fmt::format("has a \"{}\" that is not a whole number", member));
  constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
  // Numbers beyond 64 bits signed arrive unsigned; both kinds are compared without narrowing.
  const bool inRange = value->is_number_unsigned()
                           ? value->get<std::uint64_t>() <= static_cast<std::uint64_t>(kMost) &&
                                 static_cast<std::int64_t>(value->get<std::uint64_t>()) >= least
                           : value->get<std::int64_t>() >= least && value->get<std::int64_t>() <= kMost;
  if (!inRange) return Fail(fmt::format("has \"{}\" {}, outside {} to {}", member, value->dump(), least, kMost));
  return static_cast<std::int32_t>(value->get<std::int64_t>());
}

std::optional<float> LevelEntryReader::Number(const char* member, float above, bool inclusive) {
  const nlohmann::json* value = Member(member);
  if (!value) return std::nullopt;
  if (!value->is_number()) return Fail(fmt::format("has a \"{}\" that is not a number", member));
  const auto number = static_cast<float>(value->get<double>());
  const bool inRange = std::isfinite(number) && (inclusive ? number >= above : number > above);
  if (!inRange) {
    return Fail(fmt::format("has \"{}\" {}, which must be {} {}", member, value->dump(),
                            inclusive ? "at least" : "above", above));
  }
  return number;
}

std::optional<std::string> LevelEntryReader::OptionalText(const char* member) {
  auto found = object_.find(member);
  if (found == object_.end()) return std::string();
  if (!found->is_string()) return Fail(fmt::format("has a \"{}\" that is not text", member));
  return found->get<std::string>();
}

std::optional<engine::Prefab> LevelEntryReader::Resolve(const nlohmann::json& name, std::string_view what) {
  if (!name.is_string()) return Fail(fmt::format("{} that is not text", what));
  const engine::Prefab* builder = layouts_.Find(name.get<std::string>());
  if (!builder) return Fail(fmt::format("names the template {}, which is not registered", name.dump()));
  return *builder;
}

std::optional<engine::Prefab> LevelEntryReader::Layout(const char* member) {
  const nlohmann::json* value = Member(member);
  if (!value) return std::nullopt;
  return Resolve(*value, fmt::format("has a \"{}\"", member));
}

std::optional<engine::Prefab> LevelEntryReader::LayoutName() { return Resolve(object_, "is a name"); }

}  // namespace game
