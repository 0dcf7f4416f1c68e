#pragma once

#include "content/parking/layout_def.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/scene/material.h"

namespace content::parking {

// The bay's two trigger volumes, measured in depth from the bay's open end. The deep one starts
// where the leading end of a car that is in by all but 0.4 m reaches, so a car half in never
// touches it while a car anywhere inside the lines always does. The open-end one covers the bay
// up to just short of the deep end: every box of a car that is inside still overlaps it, so no
// box of the car leaves it on the way in (one box leaving clears the trigger's flag).
inline constexpr float kDeepTriggerStart = 3.8f;
inline constexpr float kOpenTriggerShortOfEnd = 0.5f;
inline constexpr float kTriggerInset = 0.15f;  // each side, inside the lines
inline constexpr float kTriggerHeight = 1.6f;

struct BayTriggerRects {
  GroundRect front;  // where the parked car's front must be
  GroundRect back;   // where its back must be
};
// Forward bays: the front trigger is the deep one. Reverse bays: the car backs in, so its front
// ends at the open end and the front trigger is the open-end one.
BayTriggerRects TriggerRects(const TargetBay& bay);

// The target bay: a glowing outline, a see-through green fill, an arrow showing which way the
// parked car must face, and the TriggerFront and TriggerBack volumes.
engine::GameObject* BuildTargetBay(const TargetBay& bay, engine::Transform* parent);

// Lets the bay's fill breathe slowly so the eye finds it.
class BayGlow : public engine::Component {
 public:
  std::shared_ptr<engine::Material> fill;
  float baseAlpha = 0.38f;
  void Update() override;
};

}  // namespace content::parking
