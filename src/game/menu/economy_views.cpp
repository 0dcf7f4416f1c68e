#include "game/menu/economy_views.h"

#include "engine/core/game_object.h"
#include "engine/platform/number_format.h"
#include "engine/ui/text.h"
#include "game/data/save_manager.h"
#include "game/data/utils_economy.h"
#include "game/menu/ui_manager.h"
#include "game/menu/utils_transitions.h"

namespace game {
namespace {

engine::ui::Text* MoneyText() {
  UIManager* ui = UIManager::instance;
  return ui ? ui->moneyText.get() : nullptr;
}

void ShowMoney(engine::ui::Text* text, std::int32_t value) { text->text = engine::Format("{0:n0}", value); }

}  // namespace

void EconomyViews::OnEnable() {
  SaveManager::OnMoneyChanged.Subscribe(this, &EconomyViews::MoneyChanged);
  Utils::OnPartBought.Subscribe(this, &EconomyViews::PartBought);
}

void EconomyViews::OnDisable() {
  SaveManager::OnMoneyChanged.Unsubscribe(this, &EconomyViews::MoneyChanged);
  Utils::OnPartBought.Unsubscribe(this, &EconomyViews::PartBought);
}

// The surviving save manager's balance, without animation.
void EconomyViews::Start() {
  engine::ui::Text* text = MoneyText();
  if (text && SaveManager::instance) ShowMoney(text, SaveManager::instance->PlayerMoney());
}

void EconomyViews::MoneyChanged(std::int32_t oldValue, std::int32_t newValue) {
  engine::ui::Text* text = MoneyText();
  if (!text) return;
  ShowMoney(text, newValue);
  if (newValue < oldValue) {
    Utils::MoneyTextAnimDown(text);
  } else if (newValue > oldValue) {
    Utils::MoneyTextAnimUp(text);
  }
}

void EconomyViews::PartBought(CarParts /*kind*/, int /*car*/, int /*part*/) {
  UIManager* ui = UIManager::instance;
  if (ui && ui->buyPart) ui->buyPart->SetActive(false);
}

}  // namespace game
