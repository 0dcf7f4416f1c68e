#include "game/progression/skill_pop.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/number_format.h"
#include "engine/tween/tween_shortcuts.h"
#include "game/data/save_manager.h"
#include "game/menu/utils_transitions.h"
#include "game/progression/skill_rules.h"

namespace game {
namespace {

constexpr engine::Vector3 kFullSize{1.0f, 1.0f, 1.0f};

int DrawOrder() { return engine::Random::Range(0, SkillPop::kOrderCount); }

}  // namespace

void SkillPop::Start() {
  Utils::AlphaRect(background, kBackdropOpacity);
  if (infoImg) engine::TweenLocalScale(infoImg, kFullSize, kGrowSeconds).SetEase(engine::Ease::OutQuint);
  if (okBtn) {
    engine::TweenLocalScale(okBtn, kFullSize, kGrowSeconds).SetEase(engine::Ease::OutQuint).SetDelay(kButtonDelay);
  }
  SetVisibleContent(newSkill);
  if (rewardText) rewardText->text = engine::Format("{0:n0}", rewardAmount);

  if (SaveManager* save = SaveManager::instance) {
    save->AddMoney(rewardAmount);
    save->SaveGameData();
  } else {
    engine::Log::Error("skill pop-up: there is no save manager; the reward of {} is not paid", rewardAmount);
  }

  StartCoroutine(RevealStars(OrderForDraw(DrawOrder())));
}

void SkillPop::Close() { gameObject()->SetActive(false); }

void SkillPop::ScaleStar(engine::GameObject* star) {
  if (!star) return;
  star->SetActive(true);
  engine::TweenLocalScale(star->transform(), kFullSize, kStarGrowSeconds);
}

void SkillPop::SetVisibleContent(int current) {
  const std::string key = RankNameKey(current);
  if (key.empty() || !newSkillText) return;
  newSkillText->text = Localised(key);
}

int SkillPop::OrderForDraw(int draw) { return draw == 1 || draw == 2 ? draw : 0; }

engine::Coroutine SkillPop::RevealStars(int order) {
  for (int step = 0; step < kStarCount; ++step) {
    co_await engine::WaitForSeconds(kStarInterval);
    const int star = starOrders[static_cast<std::size_t>(order)][static_cast<std::size_t>(step)];
    if (star >= 0 && star < kStarCount) ScaleStar(stars[static_cast<std::size_t>(star)]);
  }
}

}  // namespace game
