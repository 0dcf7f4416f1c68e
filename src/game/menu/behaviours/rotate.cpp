#include "game/menu/behaviours/rotate.h"

#include "game/menu/behaviours/spin.h"

namespace game {

void Rotate::Start() { SpinForever(transform(), engine::Vector3(0, 1, 0), kTurnSeconds); }

}  // namespace game
