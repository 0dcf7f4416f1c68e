#include "game/driving/reverse_view_toggle.h"

#include "engine/platform/preferences.h"
#include "game/driving/camera_controller.h"
#include "game/data/settings_keys.h"
#include "game/menu/sound_manager.h"

namespace game {

void ReverseViewToggle::Toggle() {
  engine::Preferences::SetInt(SettingsKeys::kReverseView, CameraController::ReverseViewEnabled() ? 0 : 1);
  ShowTick();
  if (buttonSound) PlayButtonSoundIfAny();
}

void ReverseViewToggle::OnEnable() { ShowTick(); }

void ReverseViewToggle::ShowTick() {
  if (tick) tick->SetActive(CameraController::ReverseViewEnabled());
}

}  // namespace game
