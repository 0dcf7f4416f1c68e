#pragma once

#include "engine/core/component.h"

namespace game {

// Marker placed by the author inside a timed parking layout, one per bay: the finish poses the
// timed parking manager visits, in the layout's hierarchy order (InstantiateManager collects
// them when it places the layout).
class FinishPosition : public engine::Component {};

}  // namespace game
