#pragma once

#include <deque>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "game/data/enums.h"

namespace engine {
class Camera;
}

namespace game {
class Customize;
}

namespace content::garage {

// Photographs the display car wearing each part, one picture a frame once the garage is ready,
// and shows each picture on its part button: the part is put on the car, a camera looks at it
// from the part screen's side into a small render target, and the car's own state (the shown
// part and the kind handled last) is put back before the frame is drawn.
class PartPictures : public engine::Component {
 public:
  struct Shot {
    game::CarParts kind;
    int index;
    engine::Ref<engine::ui::Image> target;
    float pitch, yaw, distance;
    engine::Vector3 look;
  };
  std::deque<Shot> queue;
  engine::Ref<game::Customize> garage;

  void LateUpdate() override;

  // How many pictures were taken (for tests and the start-up figures).
  int taken() const { return taken_; }

 private:
  void Take(const Shot& shot);

  engine::Camera* camera_ = nullptr;
  int taken_ = 0;
};

}  // namespace content::garage
