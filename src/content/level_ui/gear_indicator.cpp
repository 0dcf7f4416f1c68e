#include "content/level_ui/gear_indicator.h"

#include "content/theme/palette.h"
#include "content/level_ui/hud_widgets.h"

namespace content::level_ui {

namespace {

namespace palette = theme::palette;

void Show(engine::ui::Image* face, engine::ui::Text* label, bool chosen, engine::Color chosenColor) {
  if (face) face->color = chosen ? chosenColor : kControlFace;
  if (label) label->color = chosen ? palette::kText : palette::kTextMuted.WithAlpha(0.75f);
}

}  // namespace

void GearIndicator::LateUpdate() {
  const bool reverse = controls && controls->gear;
  Show(driveFace, driveLabel, !reverse, palette::kConfirm);
  Show(reverseFace, reverseLabel, reverse, palette::kAccent);
}

}  // namespace content::level_ui
