/*
 * Builds the drift display element by element and keeps its progress bar current. BuildDriftHud
 * lays out a score card and a drift panel with the helpers Figure and BreakIndicator, then returns
 * pointers to the texts, the slider and the panel for the caller to drive. The progress bar is the
 * exception: a DriftScoreBar on the card reads the running GameManagerDrift itself. The panel is
 * handed over inactive and with no height.
 */
#include "content/drift/drift_hud.h"

#include <algorithm>

#include "content/theme/palette.h"
#include "content/theme/typography.h"
#include "content/ui_kit/graphics.h"
#include "content/ui_kit/icons_extra.h"
#include "content/ui_kit/layout.h"
#include "content/ui_kit/panels.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/levels/game_manager_drift.h"

namespace content::drift {

namespace {

using namespace ui_kit;
namespace palette = theme::palette;
namespace typography = theme::typography;
using engine::Color;

constexpr Color kHot = Color::FromBytes(255, 150, 30);

// One column of the score card: a caption over a figure.
engine::ui::Text* Figure(RectTransform* card, std::string name, float x, std::string key, Color color) {
  // Columns are 190 wide, so the two placed at x 10 and 214 end at 200 and 404, inside the 420 of
  // the card with 14 between them.
  RectTransform* column = Place(Element(std::move(name), card), anchor::kTopLeft, {x, -4}, {190, 84});
  AddLabel(Place(Element("Caption", column), anchor::kTop, {0, 0}, {190, 30}), std::move(key),
           Bold(typography::kCaptionSize - 6, palette::kTextMuted))
      ->wrap = false;
  engine::ui::Text* value = AddText(Place(Element("Value", column), anchor::kBottom, {0, -2}, {190, 56}), "0",
                                    Bold(50, color));
  value->wrap = false;
  return value;
}

// The break indicator: a groove whose orange fill shrinks over a break. It only shows: it takes
// no touches.
engine::ui::Slider* BreakIndicator(RectTransform* parent) {
  RectTransform* root = Place(Element("DriftLoseTime", parent), anchor::kBottom, {0, 16}, {460, 22});
  AddShape(root, theme::ThemeSprite::ProgressTrack, Color::White(), "Background")->raycastTarget = false;
  // The insets of 5 keep the fill off the groove's rim: of 460 by 22, 450 by 12 is left.
  RectTransform* area = Layer("FillArea", root, {5, 5, 5, 5});
  RectTransform* fill = Layer("Fill", area);
  AddShape(fill, theme::ThemeSprite::Card, kHot, "Face")->raycastTarget = false;
  auto* slider = root->gameObject()->AddComponent<engine::ui::Slider>();
  slider->fillRect = fill;
  slider->interactable = false;
  slider->SetValueWithoutNotify(0.0f);
  return slider;
}

}  // namespace

DriftHud BuildDriftHud(engine::Transform* controlCanvas) {
  DriftHud hud;
  // Beside the speedometer, on its left, as the clock is on its right.
  engine::Transform* speed = controlCanvas->Find("Speed");
  // Without a "Speed" element the card hangs on the canvas itself, so the display is still built.
  // The casts are unchecked: both must be RectTransforms.
  auto* anchorTo = speed ? static_cast<RectTransform*>(speed) : static_cast<RectTransform*>(controlCanvas);
  // Joins the card's right middle to its parent's left middle; the x offset of -12 then leaves a
  // gap between them.
  constexpr Anchor kBesideLeft{{0, 0.5f}, {1, 0.5f}};
  RectTransform* card = Place(Element("DriftScore", anchorTo), kBesideLeft, {-12, -7}, {420, 110});
  AddShape(card, theme::ThemeSprite::Card, palette::kCard.WithAlpha(0.92f), "Face")->raycastTarget = false;
  hud.target = Figure(card, "Target", 10, "hud_drift_target", Color::White());
  hud.total = Figure(card, "Total", 214, "hud_drift_score", palette::kMoney);
  BarParts bar = ProgressBar("Progress", card, kHot, 0.0f);
  Place(bar.root, anchor::kBottom, {0, 8}, {396, 14});
  card->gameObject()->AddComponent<DriftScoreBar>()->fill = bar.fill;

  // The drift display under the speedometer.
  RectTransform* effect = Place(Element("DriftScoreEffect", controlCanvas), anchor::kTop, {0, -300}, {640, 200});
  AddShape(effect, theme::ThemeSprite::Card, palette::kPanelBottom.WithAlpha(0.78f), "Face")->raycastTarget = false;
  RectTransform* caption = Place(Element("Caption", effect), anchor::kTopLeft, {26, -14}, {300, 44});
  AddLabel(caption, "hud_drift", Aligned(Bold(34, kHot), engine::ui::TextAnchor::MiddleLeft),
           IconPrefix(ui_kit::icons_extra::kFire))
      ->wrap = false;
  hud.instant = AddText(Place(Element("Instant", effect), anchor::kCenter, {-70, 4}, {420, 100}), "0",
                        Bold(92, Color::White()));
  hud.instant->wrap = false;
  RectTransform* pill = Place(Element("Multiplier", effect), anchor::kRight, {-24, 4}, {170, 92});
  AddShape(pill, theme::ThemeSprite::Card, kHot, "Face")->raycastTarget = false;
  hud.multiplier = AddText(Layer("Value", pill), "x1", Bold(62, palette::kTextOnLight));
  hud.multiplier->wrap = false;
  hud.breakSlider = BreakIndicator(effect);
  hud.effect = effect->gameObject();
  // Only y is zeroed, so whatever brings the panel in must restore the height scale as well as
  // activate it.
  engine::Vector3 flat = effect->localScale();
  flat.y = 0.0f;
  effect->setLocalScale(flat);
  hud.effect->SetActive(false);
  return hud;
}

void DriftScoreBar::Update() {
  const game::GameManagerDrift* level = game::GameManagerDrift::instance;
  // With no level running the bar keeps its last fill.
  if (!fill || !level) return;
  // The target counts as at least 1, which rules out a division by zero. A score of 1500 against
  // 6000 fills 0.25 of the bar, and a score past the target stays at 1.
  const float target = static_cast<float>(std::max(level->targetScore, 1));
  fill->fillAmount = std::clamp(static_cast<float>(level->totalDriftScore) / target, 0.0f, 1.0f);
}

}  // namespace content::drift
