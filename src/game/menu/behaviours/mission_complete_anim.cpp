#include "game/menu/behaviours/mission_complete_anim.h"

#include "game/menu/sound_manager.h"
#include "game/menu/utils_transitions.h"

namespace game {

void MissionCompleteAnim::OnEnable() {
  Utils::MoveY(info, 0.0f);
  for (const auto& button : buttons) Utils::MoveYLate(button, 0.0f, time);
  StartCoroutine(SoundLater());
}

engine::Coroutine MissionCompleteAnim::SoundLater() {
  co_await engine::WaitForSeconds(time);
  if (SoundManager::instance) SoundManager::instance->PlayButtonSlide();
}

}  // namespace game
