#include "content/scenes/level_placeholder.h"

#include <string>

#include "content/theme/icons.h"
#include "content/theme/theme_sprites.h"
#include "content/ui_kit/buttons.h"
#include "content/ui_kit/localized_text.h"
#include "content/ui_kit/panels.h"
#include "content/ui_kit/scenery.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/input/key.h"
#include "engine/ui/canvas.h"
#include "game/data/save_manager.h"
#include "game/data/scene_numbers.h"
#include "game/menu/sound_manager.h"

namespace content {

using namespace ui_kit;

void PlaceholderLevel::Update() {
  if (engine::Input::GetKeyDown(engine::kBackKey)) BackToMenu();
}

void PlaceholderLevel::BackToMenu() {
  if (leaving_) return;
  leaving_ = true;
  game::PlayButtonSoundIfAny();
  engine::SceneManager::LoadScene(game::SceneNumbers::kMenu);
}

namespace {

constexpr engine::Vector2 kCardSize{1100, 640};

// "Level 3" under the title, for the modes whose levels are numbered.
void LevelNumber(RectTransform* card) {
  const game::SaveManager* save = game::SaveManager::instance;
  RectTransform* number = Place(Element("Level", card), anchor::kCenter, {0, 176}, {600, 56});
  AddLabel(number, "level_number", Bold(typography::kBodySize + 4, palette::kMoney));
  number->gameObject()->GetComponent<LocalizedText>()->args = {std::to_string(save ? save->selectedLevel : 1)};
}

}  // namespace

void BuildLevelPlaceholder(const LevelPlaceholder& level) {
  auto* controller = engine::GameObject::Create("Level")->AddComponent<PlaceholderLevel>();

  engine::GameObject* root = engine::GameObject::CreateWith<engine::ui::RectTransform>("Canvas");
  root->AddComponent<engine::ui::Canvas>();
  auto* canvas = static_cast<RectTransform*>(root->transform());
  AddScenery(Stretch(Element("Backdrop", canvas)), false);

  WindowParts card = Window("Card", canvas, kCardSize, level.icon, level.titleKey, 660);
  if (level.numberedLevels) LevelNumber(card.root);

  RectTransform* badge = Place(Element("Badge", card.root), anchor::kCenter, {0, 50}, {170, 170});
  AddBadge(badge, palette::kCardSelected, icons::kWrench, 84, palette::kAccentLight);
  RectTransform* heading = Place(Element("Heading", card.root), anchor::kCenter, {0, -88}, {1000, 70});
  AddLabel(heading, "level_coming_soon", Bold(typography::kHeadingSize));
  RectTransform* text = Place(Element("Text", card.root), anchor::kCenter, {0, -160}, {960, 70});
  AddLabel(text, "level_coming_soon_text", Regular(typography::kBodySize, palette::kTextMuted));

  ButtonParts back = PillButton("Back", card.root, palette::kAccent, icons::kHome, "level_back");
  PlaceOnBottomEdge(back.rect, {480, 112});
  OnClick(back.button, controller, &PlaceholderLevel::BackToMenu);
}

}  // namespace content
