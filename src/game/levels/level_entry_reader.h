#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/prefab.h"
#include "game/levels/layout_registry.h"

namespace game {

// Reads the members of one JSON object of a level list and keeps the first fault found, worded
// for the error line ("entry 3 has no \"levelTime\"").
class LevelEntryReader {
 public:
  // `label` names the object in messages ("entry 3", "barrier map 1").
  LevelEntryReader(const nlohmann::json& object, std::string label, const LayoutRegistry& layouts);

  bool IsObject();
  // A whole number of 32 bits from `least` up.
  std::optional<std::int32_t> Integer(const char* member, std::int32_t least);
  // A finite number above `above` (or at least `above` when `inclusive`), held as a 32-bit float.
  std::optional<float> Number(const char* member, float above, bool inclusive);
  // Optional text; empty when the member is absent.
  std::optional<std::string> OptionalText(const char* member);
  // A registered template named by the member's text.
  std::optional<engine::Prefab> Layout(const char* member);
  // A registered template named by the object itself, which is then text.
  std::optional<engine::Prefab> LayoutName();

  // Records a fault found by the caller; only the first one is kept.
  std::nullopt_t Fail(std::string_view what);
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  const nlohmann::json* Member(const char* member);
  std::optional<engine::Prefab> Resolve(const nlohmann::json& name, std::string_view what);

  const nlohmann::json& object_;
  std::string label_;
  const LayoutRegistry& layouts_;
  std::string error_;
};

}  // namespace game
