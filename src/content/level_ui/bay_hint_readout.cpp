/*
 * Each frame this turns the car's overhang from the target bay into a localized hint and the
 * colour behind it. The manager, outline and car may turn up late or be missing; the hint stays
 * hidden until the outline and the car are both there.
 */
#include "content/level_ui/bay_hint_readout.h"

#include <cmath>

#include "content/theme/palette.h"
#include "engine/core/game_object.h"
#include "engine/platform/number_format.h"
#include "game/levels/bay_triggers.h"
#include "game/levels/game_manager_parking.h"

namespace content::level_ui {

void BayHintReadout::Update() {
  const game::GameManagerParking* manager = game::GameManagerParking::instance.get();
  if (!outline_ && manager && manager->layout) outline_ = manager->layout->GetComponentInChildren<game::BayOutline>();
  const game::BayOutline* outline = outline_.get();
  const engine::Rigidbody* car = manager ? manager->carRigidbody.get() : nullptr;
  if (shown) shown->SetActive(outline && car);
  if (!outline || !car || !label) return;

  // The distance is rounded up to tenths: an overhang of 2.31 becomes ceil(23.1) / 10, shown as
  // 2.4.
  const float overhang = outline->Overhang(*car);
  const bool inside = overhang <= game::BayOutline::kTolerance;
  // Tenths of a metre, never "0.0 m" while the car is not yet in.
  const float left = std::max(0.1f, std::ceil(overhang * 10.0f) / 10.0f);
  const std::string key = inside ? "bay_inside" : "bay_distance";
  const std::string distance = inside ? std::string() : engine::ToString(left, "F1");
  // Key and distance together identify the hint, so the label is refreshed only when the displayed
  // tenth or the inside state changes.
  if (key + distance == written_) return;
  written_ = key + distance;
  label->key = key;
  label->args = {distance};
  label->Refresh();
  if (face) face->color = (inside ? theme::palette::kConfirm : theme::palette::kCard).WithAlpha(0.92f);
}

}  // namespace content::level_ui
