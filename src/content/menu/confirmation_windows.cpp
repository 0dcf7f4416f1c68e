// The two yes-or-no pop-ups: the quit confirmation the back key opens, and the garage's purchase
// confirmation.

#include "content/menu/menu_parts.h"
#include "content/theme/icons.h"
#include "content/ui_kit/buttons.h"
#include "content/ui_kit/panels.h"
#include "engine/core/game_object.h"
#include "game/menu/menu.h"
#include "game/menu/ui_manager.h"

namespace content::menu {

using namespace ui_kit;

namespace {

constexpr Vector2 kWindowSize{940, 560};
constexpr Vector2 kAnswerSize{320, 112};
constexpr float kAnswerX = 190;
constexpr float kAnswerY = -150;

struct Confirmation {
  RectTransform* root = nullptr;
  ButtonParts yes;
  ButtonParts no;
};

// A window asking the question of `questionKey`, with "Yes" on the right in `yesColor` and "No"
// on the left. It waits hidden above the screen.
Confirmation AskWindow(MenuParts& parts, std::string name, char32_t icon, std::string titleKey,
                       std::string questionKey, Color yesColor) {
  Confirmation window;
  window.root = Window(std::move(name), parts.canvas, kWindowSize, icon, std::move(titleKey), 600).root;
  RectTransform* question = Place(Element("Question", window.root), anchor::kCenter, {0, 50}, {820, 180});
  AddLabel(question, std::move(questionKey), Regular(typography::kHeadingSize - 12));
  window.no = PillButton("No", window.root, palette::kNeutralButton, icons::kClose, "common_no");
  Place(window.no.rect, anchor::kCenter, {-kAnswerX, kAnswerY}, kAnswerSize);
  window.yes = PillButton("Yes", window.root, yesColor, icons::kCheck, "common_yes");
  Place(window.yes.rect, anchor::kCenter, {kAnswerX, kAnswerY}, kAnswerSize);
  WaitOffScreen(window.root, kWaitAbove);
  return window;
}

}  // namespace

void BuildQuitPopUp(MenuParts& parts) {
  Confirmation quit = AskWindow(parts, "QuitPopUp", icons::kPowerOff, "quit_title", "quit_question", palette::kCancel);
  parts.ui->quitPopUp = quit.root;
  OnClick(quit.yes.button, parts.menu, &game::Menu::QuitGame);
  OnClick(quit.no.button, parts.menu, &game::Menu::CancelQuit);
}

// Its answers are bound by the garage, which runs the purchase.
void BuildBuyPopUp(MenuParts& parts) {
  Confirmation buy =
      AskWindow(parts, "BuyPopUp", icons::kShoppingCart, "buy_title", "buy_question", palette::kConfirm);
  parts.ui->buyPopUp = buy.root;
}

}  // namespace content::menu
