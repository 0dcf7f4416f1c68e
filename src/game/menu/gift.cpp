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
  // Rewards claimed by an earlier run that ended before paying them.
  PayEveryClaimed();
}

void Gift::OnApplicationPause(bool paused) {
  if (paused) PayEveryClaimed();
}

void Gift::OnDestroy() { PayEveryClaimed(); }

void Gift::Facebook() { Visit(0, facebookLink); }
void Gift::Instagram() { Visit(1, instagramLink); }
void Gift::Youtube() { Visit(2, youtubeLink); }
void Gift::Rate() { Visit(3, rateLink); }

void Gift::Visit(int channel, const std::string& link) {
  const char* key = SocialLinks::kChannelKeys[channel];
  int granted = engine::Preferences::GetInt(key, 0);
  engine::Application::OpenURL(link);
  if (granted != 0) return;
  // Stored at once, so a second press during the wait only opens the link, and a game closed
  // during the wait still knows the reward is owed.
  engine::Preferences::SetInt(key, kClaimed);
  StartCoroutine(GrantReward(channel));
}

engine::Coroutine Gift::GrantReward(int channel) {
  co_await engine::WaitForSeconds(kRewardDelay);
  PayIfClaimed(channel);
}

void Gift::PayIfClaimed(int channel) {
  const char* key = SocialLinks::kChannelKeys[channel];
  SaveManager* save = SaveManager::instance;
  if (!save || engine::Preferences::GetInt(key, 0) != kClaimed) return;
  if (ticks[channel]) ticks[channel]->SetActive(true);
  save->AddMoney(kReward);
  // The money is saved before the channel is marked paid: a game killed in between pays again at
  // the next start rather than not at all. (A save that fails keeps the money in the live
  // balance, which the next save that works stores, as for any other reward.)
  save->SaveGameData();
  SaveManager::FlushSaves();
  engine::Preferences::SetInt(key, kPaid);
}

void Gift::PayEveryClaimed() {
  for (int k = 0; k < SocialLinks::kChannelCount; ++k) PayIfClaimed(k);
}

}  // namespace game
