#include "game/garage/rent_car_part.h"

#include "game/data/singleton.h"

namespace game {

void RentCarPart::Awake() { ClaimInstance(instance, this); }

}  // namespace game
