#include "game/driving/car_sound_setting.h"

#include "engine/core/game_object.h"
#include "engine/platform/preferences.h"
#include "engine/vehicle/vehicle_audio.h"
#include "game/data/settings_keys.h"

namespace game {

void ApplySoundSetting(engine::VehicleAudio* audio) {
  if (audio) audio->SetMuted(engine::Preferences::GetInt(SettingsKeys::kSfx, 1) != 1);
}

void CarSoundSetting::Awake() { ApplySoundSetting(gameObject()->GetComponentInChildren<engine::VehicleAudio>(true)); }

}  // namespace game
