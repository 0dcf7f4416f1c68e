// The decal configuration reader on any text, loose (the stored file) and exact (an imported
// livery): it stops at a line with a reason or reads the whole file, never crashes or runs
// without bound. What it kept is within its rules, is rebuilt as layers on a decals controller
// and, written again, reads back in full.
#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/platform/culture.h"
#include "engine/runtime/headless_harness.h"
#include "fuzz/fuzz_target.h"
#include "game/decals/decal_category.h"
#include "game/decals/decal_config.h"
#include "game/decals/decals_controller.h"

namespace {

game::DecalCategoryData Categories() {
  game::DecalCategoryData data;
  data.categories.push_back({"A", 0, 1, true, std::vector<std::shared_ptr<engine::ui::Sprite>>(8)});
  data.categories.push_back({"B", 1, 1, false, std::vector<std::shared_ptr<engine::ui::Sprite>>(3)});
  return data;
}

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  static const game::DecalCategoryData categories = Categories();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (bool exact : {false, true}) {
    game::DecalConfigRules rules{3, &categories, exact ? 10 : 1000, exact};
    game::DecalConfigReading reading = game::ReadDecalConfig(text, rules);
    Check(!reading.problem || reading.problem->line >= 1);
    Check(reading.config.areas.size() <= 3);
    for (const auto& area : reading.config.areas) {
      Check(static_cast<int>(area.size()) <= rules.maxLayersPerArea);
      for (const game::DecalLayerRecord& r : area) {
        const game::DecalCategory* category = categories.At(r.category);
        Check(category && category->HasImage(r.image) && r.width > 0 && r.height > 0);
      }
    }
    const std::string written = game::WriteDecalConfig(reading.config, engine::Culture::Turkish());
    game::DecalConfigRules again{3, &categories, 1000, false};
    Check(!game::ReadDecalConfig(written, again).problem);
    if (exact) continue;

    engine::HeadlessHarness harness;
    auto* controller = engine::GameObject::Create("DecalSystem")->AddComponent<game::DecalsController>();
    controller->categoryData = categories;
    controller->uvAreas.emplace_back(0, "Left");
    controller->uvAreas.emplace_back(1, "Roof");
    controller->uvAreas.emplace_back(2, "Right");
    controller->Init();
    controller->ApplyConfig(reading.config);
    Check(controller->CurrentConfig().layerCount() == reading.config.layerCount());
  }
  return 0;
}
