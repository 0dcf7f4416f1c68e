#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace content::menu {

// The money of each entry of a level list asset (assets/levels/*.json: an object whose "levels"
// array holds entries with a "levelBonus"), for the level grid, which needs no more of the list
// than its length and its money; the levels themselves load with their mode's scene. A missing
// or unreadable file gives no entries (one error line); an entry without a whole, non-negative
// "levelBonus" counts 0.
std::vector<std::int32_t> LevelListBonuses(const std::filesystem::path& file);

}  // namespace content::menu
