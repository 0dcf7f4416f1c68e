/*
 * Reads a level list with nlohmann::json and boils it down to one money value per entry, in file
 * order, so index i of the result belongs to entry i of the array.
 */
#include "content/menu/level_list_bonuses.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace content::menu {

std::vector<std::int32_t> LevelListBonuses(const std::filesystem::path& file) {
  std::vector<std::int32_t> bonuses;
  auto text = engine::files::ReadText(file);
  if (!text) {
    engine::Log::Error("cannot read the level list {}", file.string());
    return bonuses;
  }
  // With exceptions turned off, malformed text yields a discarded value; is_object() is false for
  // it, so it ends in the same error branch as a wrong layout.
  auto json = nlohmann::json::parse(*text, nullptr, false);
  auto levels = json.is_object() ? json.find("levels") : json.end();
  if (!json.is_object() || levels == json.end() || !levels->is_array()) {
    engine::Log::Error("{} has no \"levels\" array", file.string());
    return bonuses;
  }
  for (const nlohmann::json& entry : *levels) {
    std::int64_t bonus = 0;
    if (entry.is_object() && entry.contains("levelBonus") && entry["levelBonus"].is_number_integer()) {
      bonus = entry["levelBonus"].get<std::int64_t>();
    }
    // The value is read as 64 bits so that 3000000000, say, is seen to exceed the 32-bit maximum
    // and becomes 0 instead of wrapping.
    const bool valid = bonus >= 0 && bonus <= std::numeric_limits<std::int32_t>::max();
    bonuses.push_back(valid ? static_cast<std::int32_t>(bonus) : 0);
  }
  return bonuses;
}

}  // namespace content::menu
