#pragma once

#include "engine/ui/rect_transform.h"

namespace game {
class Customize;
class Menu;
class UIManager;
}  // namespace game

namespace content::garage {

// The garage of the menu scene, on the screens the menu built (UIManager's garage panels): the
// controller object "Garage" (Customize, RentCarPart, GarageView; the 3D showroom is built when
// the garage first comes up), the main panel's buttons for every part screen and the decal
// editor, each part screen's part buttons (a picture of the part, its price or a tick, the lock
// icon, a frame round the part on the car), the plate and window-text buttons, the sliders,
// the door and boot buttons, the buy button and its confirmation, and the menu's hooks for
// leaving the garage screens. Returns the garage's controller.
//
// Paths (from the scene root): Canvas/Customize/Items/<Screen> for the part screens' buttons
// (Spoiler, CarColor, Rim, Sticker, Plate, WindowText, Hood, Exhaust, Baggage, Suspension,
// Camber, WindowColor, Grill, Decal); Canvas/<Screen>/Items/Parts/<i> for part i of a screen;
// Canvas/Plate/Items/Set, .../Remove; Canvas/WindowText/Items/Set; Canvas/BuyPart/Buy;
// Canvas/BuyPart/NotEnoughMoney; Canvas/BuyPopUp/Yes, .../No.
game::Customize* BuildGarage(engine::ui::RectTransform* canvas, game::UIManager& ui, game::Menu& menu);

}  // namespace content::garage
