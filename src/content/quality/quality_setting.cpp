/*
 * Applies the stored quality preference to the renderer through a frame system that runs at the
 * start of each frame; a missing preference counts as high.
 */
#include "content/quality/quality_setting.h"

#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "game/data/settings_keys.h"

namespace content::quality {
namespace {

using K = game::SettingsKeys;

class QualitySetting final : public engine::FrameSystem {
 public:
  void BeginFrame() override {
    engine::RenderQuality::current = ForLevel(engine::Preferences::GetInt(K::kQuality, K::kHigh));
  }
  // Before the renderer (and anything else) runs in a frame.
  int Order() const override { return -1000; }
};

// One instance for the whole program: installing and removing must pass the same address, and the
// object must outlive its registration.
QualitySetting& System() {
  static QualitySetting system;
  return system;
}

}  // namespace

engine::RenderQuality ForLevel(int level) {
  switch (level) {
    case K::kMedium: return engine::RenderQuality::Medium();
    case K::kLow: return engine::RenderQuality::Low();
    default: return engine::RenderQuality::High();
  }
}

void InstallQualitySetting() { engine::World::Get().AddSystem(&System()); }

void UninstallQualitySetting() { engine::World::Get().RemoveSystem(&System()); }

}  // namespace content::quality
