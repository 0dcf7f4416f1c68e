#include "content/level_ui/level_hud.h"

#include "content/level_ui/guide_notices.h"
#include "content/level_ui/hud_parts.h"
#include "content/level_ui/panel_pop_in.h"
#include "content/level_ui/timed_readouts.h"
#include "content/ui_kit/graphics.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace content::level_ui {

using namespace ui_kit;

void BuildBackground(HudParts& parts) {
  RectTransform* background = Stretch(Element("Background", parts.canvas));
  // One picture only: the managers fade every graphic beneath it to the same opacity.
  AddImage(background, nullptr, palette::kBackdropBottom.WithAlpha(0))->raycastTarget = true;
  background->gameObject()->SetActive(false);
  parts.hud.background = background;
}

void FinishPanel(RectTransform* panel) {
  panel->setAnchoredPosition({panel->anchoredPosition().x, 0});
  panel->gameObject()->SetActive(false);
  panel->gameObject()->AddComponent<PanelPopIn>();
}

LevelHud BuildLevelHud(const LevelHudOptions& options, const LevelActions& actions) {
  HudParts parts{options, actions, nullptr, {}};
  engine::GameObject* root = engine::GameObject::CreateWith<RectTransform>("LevelCanvas");
  root->AddComponent<engine::ui::Canvas>();
  parts.canvas = static_cast<RectTransform*>(root->transform());

  BuildControlCanvas(parts);
  if (options.guideBanner) BuildGuideBanner(parts);
  BuildBackground(parts);
  BuildPausePanel(parts);
  BuildFailurePanel(parts);
  if (options.gearLever) parts.hud.goOn = BuildContinuePrompt(parts);
  BuildSuccessPanel(parts);
  BuildLevelSettingsPanel(parts);
  return parts.hud;
}

}  // namespace content::level_ui
