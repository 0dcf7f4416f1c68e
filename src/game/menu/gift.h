#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/menu/social_links.h"

namespace game {

// The social-page rewards: four buttons that open the studio's Facebook page, Instagram account,
// YouTube channel and the store's rating page, each paying a reward the first time it is used.
//
// A channel's preference is 0 until its button is first pressed. The press stores kClaimed at
// once (so pressing again only opens the link) and the reward is paid kRewardDelay seconds later,
// when the preference becomes kPaid. A reward still waiting when the game goes to the background
// or the menu closes is paid then; one left waiting by a game that was killed is paid at the
// next start of the menu. Either way it is paid exactly once.
class Gift : public engine::Component {
 public:
  static constexpr int kReward = 3000;
  static constexpr float kRewardDelay = 1.5f;
  // Preference values of a channel (0: not yet pressed).
  static constexpr int kPaid = 1;
  static constexpr int kClaimed = 2;  // pressed, reward not yet paid

  // Tick marks per channel: 0 Facebook, 1 Instagram, 2 YouTube, 3 store rating.
  std::array<engine::Ref<engine::GameObject>, SocialLinks::kChannelCount> ticks;
  // The links of the four channels, read from the configured links file on creation.
  std::string facebookLink;
  std::string instagramLink;
  std::string youtubeLink;
  std::string rateLink;

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  void Facebook();
  void Instagram();
  void Youtube();
  void Rate();

 private:
  // Opens the channel's link and, the first time, pays the reward after a short wait.
  void Visit(int channel, const std::string& link);
  engine::Coroutine GrantReward(int channel);
  // Pays the channel's reward if it is claimed and not yet paid.
  void PayIfClaimed(int channel);
  void PayEveryClaimed();
};

}  // namespace game
