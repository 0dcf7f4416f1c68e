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
class Gift : public engine::Component {
 public:
  static constexpr int kReward = 3000;
  static constexpr float kRewardDelay = 1.5f;

  // Tick marks per channel: 0 Facebook, 1 Instagram, 2 YouTube, 3 store rating.
  std::array<engine::Ref<engine::GameObject>, SocialLinks::kChannelCount> ticks;
  // The links of the four channels, read from the configured links file on creation.
  std::string facebookLink;
  std::string instagramLink;
  std::string youtubeLink;
  std::string rateLink;

  void Awake() override;
  void Start() override;

  void Facebook();
  void Instagram();
  void Youtube();
  void Rate();

 private:
  // Opens the channel's link and, the first time, pays the reward after a short wait.
  void Visit(int channel, const std::string& link);
  engine::Coroutine GrantReward(int channel);
};

}  // namespace game
