#pragma once

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "game/menu/settings_panel.h"

namespace game {

// The settings panel inside the level scenes, with references of its own. It plays no sounds of
// its own, and shows and applies the stored settings when it starts and whenever it is enabled.
class SettingsGame : public SettingsPanel {
 public:
  engine::Ref<engine::ui::Image> languageImg;
  engine::Ref<engine::ui::Image> arrowImg;
  engine::Ref<engine::ui::Image> sliderImg;
  engine::Ref<engine::ui::Image> steeringImg;
  engine::Ref<engine::ui::Image> lowImg;
  engine::Ref<engine::ui::Image> midImg;
  engine::Ref<engine::ui::Image> highImg;
  engine::Ref<engine::GameObject> tMusic;   // music tick
  engine::Ref<engine::GameObject> tEffect;  // sound-effects tick
  std::shared_ptr<engine::ui::Sprite> flagEN;
  std::shared_ptr<engine::ui::Sprite> flagTR;

  void OnEnable() override;
  void Start() override;

 protected:
  Controls View() const override;
  // Applies the stored control type through the control buttons' own operations (which store
  // it again), logging the index before reading, after reading and after applying.
  void ShowStoredControl() override;
};

}  // namespace game
