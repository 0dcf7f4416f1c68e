#pragma once

#include "engine/core/component.h"

namespace content::city {

// Keeps its object (a sky dome) over the drawing camera: it takes the x and z of the main camera (or, without one, of the first camera)
// after everything else has moved, so the dome's horizon is always as far away.
class SkyFollow : public engine::Component {
 public:
  void LateUpdate() override;
};

}  // namespace content::city
