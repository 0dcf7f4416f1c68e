#pragma once

#include "content/theme/icons.h"
#include "content/theme/palette.h"
#include "content/theme/theme_sprites.h"
#include "content/theme/typography.h"
#include "engine/ui/text.h"

// Short names of the theme for the screens' builders: `using namespace content::ui_kit;` brings
// palette::, typography::, icons::, ThemeSprite and TextAnchor along.
namespace content::ui_kit {

namespace palette = theme::palette;
namespace typography = theme::typography;
namespace icons = theme::icons;
using engine::ui::TextAnchor;
using theme::ThemeSprite;
using theme::ThemeSprites;

}  // namespace content::ui_kit
