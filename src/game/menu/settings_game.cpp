#include "game/menu/settings_game.h"

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "game/data/settings_keys.h"

namespace game {

void SettingsGame::OnEnable() { SetUserPrefs(); }

void SettingsGame::Start() { SetUserPrefs(); }

SettingsPanel::Controls SettingsGame::View() const {
  return {languageImg, arrowImg, sliderImg, steeringImg, lowImg, midImg, highImg, tMusic, tEffect, flagEN, flagTR};
}

void SettingsGame::ShowStoredControl() {
  engine::Log::Info("ci before: {}", controlIndex);
  controlIndex = engine::Preferences::GetInt(SettingsKeys::kControl, SettingsKeys::kArrows);
  engine::Log::Info("ci after: {}", controlIndex);
  if (controlIndex == SettingsKeys::kTilt) {
    Slider();
  } else if (controlIndex == SettingsKeys::kArrows) {
    Arrow();
  } else {
    Steering();
  }
  engine::Log::Info("ci later: {}", controlIndex);
}

}  // namespace game
