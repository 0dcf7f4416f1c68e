#include "game/menu/gift.h"

#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "game/data/save_manager.h"

namespace game {

void Gift::Awake() {
  SocialLinks links = SocialLinks::LoadConfigured();
  facebookLink = links.urls[0];
  instagramLink = links.urls[1];
  youtubeLink = links.urls[2];
  rateLink = links.urls[3];
}

void Gift::Start() {
  for (int k = 0; k < SocialLinks::kChannelCount; ++k) {
    if (engine::Preferences::GetInt(SocialLinks::kChannelKeys[k], 0) != 0) ticks[k]->SetActive(true);
  }
}

void Gift::Facebook() { Visit(0, facebookLink); }
void Gift::Instagram() { Visit(1, instagramLink); }
void Gift::Youtube() { Visit(2, youtubeLink); }
void Gift::Rate() { Visit(3, rateLink); }

void Gift::Visit(int channel, const std::string& link) {
  const char* key = SocialLinks::kChannelKeys[channel];
  int granted = engine::Preferences::GetInt(key, 0);
  engine::Application::OpenURL(link);
  if (granted != 0) return;
  StartCoroutine(GrantReward(channel));
  // Stored at once, so a second press during the wait only opens the link.
  engine::Preferences::SetInt(key, 1);
}

engine::Coroutine Gift::GrantReward(int channel) {
  co_await engine::WaitForSeconds(kRewardDelay);
  ticks[channel]->SetActive(true);
  SaveManager& save = *SaveManager::instance;
  save.PlayerMoney(save.PlayerMoney() + kReward);
  save.SaveGameData();
}

}  // namespace game
