#include "game/menu/settings_menu.h"

#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "game/data/settings_keys.h"
#include "game/menu/sound_manager.h"
#include "game/menu/ui_manager.h"

namespace game {

void SettingsMenu::Start() {
  ApplyDefaultLanguage();
  SetUserPrefs();
}

void SettingsMenu::ApplyDefaultLanguage() {
  using engine::Preferences;
  if (Preferences::HasKey(SettingsKeys::kDefaultLanguage)) return;
  bool turkish = engine::Application::SystemLanguage() == "Turkish";
  Preferences::SetInt(SettingsKeys::kLanguage, turkish ? SettingsKeys::kTurkish : SettingsKeys::kEnglish);
  Preferences::SetInt(SettingsKeys::kDefaultLanguage, 1);
}

SettingsPanel::Controls SettingsMenu::View() const {
  const UIManager& ui = *UIManager::instance;
  return {ui.languageImg, ui.arrowImg, ui.sliderImg, ui.steeringImg, ui.lowImg, ui.midImg, ui.highImg,
          ui.tMusic,      ui.tSound,   ui.flagEN,    ui.flagTR};
}

void SettingsMenu::AfterButton() { PlayButtonSoundIfAny(); }

}  // namespace game
