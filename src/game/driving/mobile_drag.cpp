#include "game/driving/mobile_drag.h"

#include "game/driving/camera_controller.h"

namespace game {

void MobileDrag::NextCam() {
  if (camController) camController->Reset();
  nextCamIndex = (nextCamIndex + 1) % kViewCount;
}

void MobileDrag::OnDrag(engine::ui::PointerEventData& data) {
  orbitX = data.delta.x;
  orbitY = data.delta.y;
}

void MobileDrag::OnEndDrag(engine::ui::PointerEventData&) { orbitX = orbitY = 0.0f; }

// A hidden drag area hears no end of its drag.
void MobileDrag::OnDisable() { orbitX = orbitY = 0.0f; }

}  // namespace game
