#include "app/level_choice.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>

#include "content/asset_paths.h"
#include "content/menu/scene_config.h"
#include "content/scenes/save_manager_object.h"
#include "engine/platform/files.h"
#include "game/data/save_manager.h"
#include "game/data/scene_numbers.h"
#include "game/levels/level_data.h"

namespace app {
namespace {

struct Mode {
  const char* name;
  const char* listFile;  // below the asset directory
  std::int32_t game::SaveManager::*unlocked;
};

std::optional<Mode> ModeOf(int scene) {
  using game::SceneNumbers;
  switch (scene) {
    case SceneNumbers::kParking: return Mode{"parking", game::LevelData::kAssetFile, &game::SaveManager::unlockedParking};
    case SceneNumbers::kSlalom:
      return Mode{"slalom", game::LevelDataSlalom::kAssetFile, &game::SaveManager::unlockedSlalom};
    case SceneNumbers::kDrift: return Mode{"drift", game::LevelDataDrift::kAssetFile, &game::SaveManager::unlockedDrift};
    default: break;
  }
  // The timed parking variant counts its levels with the parking counter.
  if (scene == content::SceneConfig::Configured().timedParking) {
    return Mode{"timed parking", game::LevelDataTimed::kAssetFile, &game::SaveManager::unlockedParking};
  }
  return std::nullopt;
}

// The number of entries of a level list; 0 when it cannot be read (the scene then reports why).
int LevelCount(const Mode& mode) {
  auto text = engine::files::ReadText(content::AssetDirectory() / mode.listFile);
  if (!text) return 0;
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object() || !json.contains("levels") || !json["levels"].is_array()) return 0;
  return static_cast<int>(json["levels"].size());
}

}  // namespace

std::string ChooseStartLevel(int scene, std::optional<int> requested) {
  std::optional<Mode> mode = ModeOf(scene);
  if (!mode) {
    if (requested) return "--level needs a level scene (--scene 1, 2, 3 or the timed parking scene); scene " + std::to_string(scene) + " has no levels";
    return {};
  }
  if (requested) {
    int count = LevelCount(*mode);
    if (count == 0) return std::string("--level: the ") + mode->name + " level list cannot be read";
    if (*requested > count) {
      return "--level " + std::to_string(*requested) + ": the " + mode->name + " mode has " + std::to_string(count) +
             " levels (use 1 to " + std::to_string(count) + ")";
    }
  }
  content::EnsureSaveManager();
  game::SaveManager& save = *game::SaveManager::instance;
  // The menu continues at the highest unlocked level; a first-run record has it at 1.
  save.selectedLevel = requested ? *requested : std::max<std::int32_t>(1, save.*(mode->unlocked));
  return {};
}

}  // namespace app
