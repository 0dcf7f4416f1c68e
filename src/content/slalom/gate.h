#pragma once

#include "content/slalom/course_def.h"
#include "engine/core/game_object.h"

namespace content::slalom {

// A gate under `parent`: two red and white posts with blue flags, a blue banner between their
// tops, a white line across the opening and a chevron on the asphalt beyond it pointing the way,
// and a trigger volume filling the opening whose SlalomTrigger hides the gate when the car drives
// in. The posts are flexible poles, not obstacles.
engine::GameObject* BuildGate(const Gate& gate, int number, engine::Transform* parent);

// The trigger volume's depth along the gate's heading and its height.
inline constexpr float kGateTriggerDepth = 1.2f;
inline constexpr float kGateTriggerHeight = 2.5f;

}  // namespace content::slalom
