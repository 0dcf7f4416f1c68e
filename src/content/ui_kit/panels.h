#pragma once

#include <string>

#include "content/ui_kit/graphics.h"

namespace engine {
class GameObject;
}  // namespace engine

// Containers of the menu's screens: pop-up windows, rows, tick boxes and progress bars.
namespace content::ui_kit {

// The height at the top of a window taken by its ribbon.
inline constexpr float kWindowHeading = 100;

struct WindowParts {
  RectTransform* root = nullptr;  // the element the transitions move; contents go under it
  engine::ui::Text* title = nullptr;
};

// A pop-up window centred on its parent: the theme's panel with an orange ribbon across its top
// edge holding the localised title of `titleKey` led by `icon`. Callers place the contents as
// children of the root, below the ribbon (kWindowHeading units from the top), and the back
// button, if any, usually across the bottom edge (see PlaceOnBottomEdge).
WindowParts Window(std::string name, engine::Transform* parent, Vector2 size, char32_t icon, std::string titleKey,
                   float ribbonWidth = 620);
// An orange ribbon with a localised title led by `icon`, centred on the point `at` of its
// parent (a window's top edge, or the top of a screen). Returns the title text.
engine::ui::Text* Ribbon(RectTransform* parent, const Anchor& at, Vector2 position, char32_t icon, std::string titleKey,
                         float width);

// Places an element centred on its parent's bottom edge, half over it.
RectTransform* PlaceOnBottomEdge(RectTransform* rect, Vector2 size, float x = 0);

// A dark rounded row for a list entry or a group of choices.
engine::ui::Image* AddRow(RectTransform* rect, Color color = theme::palette::kCard);

// The icon and localised label at the left end of a row, `width` units wide from its left edge.
engine::ui::Text* AddRowCaption(RectTransform* row, char32_t icon, std::string key, float width = 520);

// A small rounded box with a tick in it, on the element. Returns the tick's object, shown or
// hidden as `on` says.
engine::GameObject* AddTickBox(RectTransform* rect, bool on);

// A dark pill on the element showing an amount of money: the coin at its left end and the
// amount, "0" until the game writes it, right-aligned. Returns the amount's text.
engine::ui::Text* AddMoneyPill(RectTransform* rect);

struct BarParts {
  RectTransform* root = nullptr;
  engine::ui::Image* fill = nullptr;  // a horizontally filled image
};

// A progress bar: the theme's dark groove with a glossy fill of `color` showing `amount` (0..1).
BarParts ProgressBar(std::string name, engine::Transform* parent, Color color, float amount);

}  // namespace content::ui_kit
