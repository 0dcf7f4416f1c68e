#include "app/autopilot_badge.h"

#include "content/theme/icons.h"
#include "content/ui_kit/graphics.h"
#include "content/ui_kit/layout.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"

namespace app {

using namespace content::ui_kit;

namespace {

// Under the row of lights buttons in the top-left corner (24 units from the edge, 96 tall).
constexpr engine::Vector2 kPosition{24, -24 - 96 - 18};
constexpr engine::Vector2 kSize{330, 84};
constexpr float kDisc = 62;

// The badge, as a template: its texts take their words once it is built whole.
engine::GameObject* BuildBadge(engine::Transform* parent) {
  RectTransform* badge = Place(Element("AutopilotBadge", parent), anchor::kTopLeft, kPosition, kSize);
  AddShape(badge, ThemeSprite::Card, palette::kPanelTop, "Face")->raycastTarget = false;
  AddShape(Layer("Edge", badge, {3, 3, 3, 3}), ThemeSprite::ProgressTrack, palette::kHighlight.WithAlpha(0.25f),
           "Glow")
      ->raycastTarget = false;
  AddBadge(Place(Element("Wheel", badge), anchor::kLeft, {12, 0}, {kDisc, kDisc}), palette::kHighlight,
           icons::kSteeringWheel, 34, palette::kTextOnLight);
  RectTransform* text = Place(Element("Text", badge), anchor::kLeft, {12 + kDisc + 14, 0}, {kSize.x - kDisc - 40, 60});
  AddLabel(text, "autopilot_badge", Aligned(Bold(typography::kBodySize, palette::kText), engine::ui::TextAnchor::MiddleLeft))
      ->wrap = false;
  return badge->gameObject();
}

}  // namespace

void ShowAutopilotBadge() {
  engine::GameObject* canvas = engine::FindObjectByPath("LevelCanvas");
  if (canvas) engine::Instantiate(BuildBadge, canvas->transform());
}

}  // namespace app
