#pragma once

#include "content/parking/layout_def.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/scene/material.h"
#include "game/levels/bay_triggers.h"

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

// The bay's painted-line rectangle (a BayOutline on an object "Lines" at the bay's middle,
// `lineWidth` inside its edges) and its TriggerFront and TriggerBack volumes, under `parent`.
game::BayOutline* BuildBayVolumes(const TargetBay& bay, float lineWidth, engine::Transform* parent);

// The target bay: a glowing outline, a see-through green fill, an arrow showing which way the
// parked car must face, and the TriggerFront and TriggerBack volumes.
engine::GameObject* BuildTargetBay(const TargetBay& bay, engine::Transform* parent);

// A paint's base colour and the glow it gives off.
struct BayPaint {
  engine::Color color = engine::Color::White();
  engine::Color emission = engine::Color::Black();
};

// Shows whether the player's car stands within the bay's lines: while it does not, the fill
// breathes slowly in its own colour so the eye finds the bay; once every part of the car is
// inside (BayOutline::Holds), fill and outline turn a bright, steady green.
class BayGlow : public engine::Component {
 public:
  static constexpr BayPaint kInsideFill{{0.15f, 0.95f, 0.25f, 0.60f}, {0.05f, 0.55f, 0.12f, 1.0f}};
  static constexpr BayPaint kInsideOutline{{0.10f, 0.40f, 0.10f, 1.0f}, {0.20f, 1.0f, 0.30f, 1.0f}};

  std::shared_ptr<engine::Material> fill, outline;
  engine::Ref<game::BayOutline> lines;
  BayPaint waitingFill, waitingOutline;  // the bay's own paints, while the car is not inside
  bool carInside = false;                // as of the last frame
  void Update() override;
};

}  // namespace content::parking
