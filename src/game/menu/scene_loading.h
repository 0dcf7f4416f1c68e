#pragma once

#include "engine/core/coroutine.h"

namespace game {

// The routine behind the menu's loading screen: shows the loading screen, starts loading the
// scene as the only scene, optionally saves both player records (the car record, then the
// progress record), then each frame shows the load's progress in the loading bar until the load
// is done. Run it with StartCoroutine of the component that owns it; it uses UIManager's
// `loading` and `loadingImg`.
engine::Coroutine LoadingRoutine(int scene, bool saveRecords);

}  // namespace game
