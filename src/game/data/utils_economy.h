#pragma once

#include <string>

#include "engine/core/event.h"
#include "game/data/enums.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace game {

// The economy half of the static helpers: the only places where garage parts change hands, and
// the display texts of the car-feature enumerations and skill ranks. The screen transitions and
// animated texts of the same helper family live with the menu (game/menu/utils_transitions.h).
namespace Utils {

// Raised by BuySomething once the price is taken, with the kind, car and part bought: the garage
// screen closes its buy button group on it.
inline engine::Event<CarParts, int, int> OnPartBought;

// Takes `price` through the save manager's money (the caller checked the balance), raises
// OnPartBought, owns and selects the part in the live car data, then saves the car and progress
// records.
void BuySomething(CarParts obj, int carIndex, int price, int partIndex);
// Marks every part of every kind owned for one car; saves nothing.
void UnlockAllParts(int carIndex);
// Owns and selects one part without payment; saves nothing.
void GetFreeSomething(CarParts obj, int carIndex, int partIndex);
std::string GetCarModel(Enums::CarModel model);
std::string GetHorsePower(Enums::HorsePower hp);
std::string GetEngineCapacity(Enums::EngineCapacity cc);
// Writes rank i's localised name into the text in the rank's colour; other values leave it.
void GetSkillName(int i, engine::ui::Text* text);

}  // namespace Utils
}  // namespace game
