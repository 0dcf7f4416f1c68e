#pragma once

#include "game/menu/settings_panel.h"

namespace game {

// The settings panel of the menu scene. Its buttons and marks are UIManager's; every button
// plays the button sound. When it starts it first applies the system language on the very first
// start, then shows and applies the stored settings.
class SettingsMenu : public SettingsPanel {
 public:
  void Start() override;

  // On the first start only: stores the system language (Turkish, else English) as the game's
  // language and marks the default as applied.
  static void ApplyDefaultLanguage();

 protected:
  Controls View() const override;
  void AfterButton() override;
};

}  // namespace game
