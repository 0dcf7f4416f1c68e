#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/scene/material.h"
#include "game/data/part_catalogues.h"

namespace game {

// Paints a material in the owned car's saved colour when it starts (for cars that show only the
// paint, such as a picture of the player's car).
class VehiclePaint : public engine::Component {
 public:
  ColorData carPaintData;
  std::shared_ptr<engine::Material> carMaterial;
  int paintIndex = 0;

  void Start() override;
  void SetCarPaint();
};

// Fits the owned car's saved rim on one wheel when it starts: a copy of the rim template under
// this object, turned as the whole car is (half a turn more on the left-hand side), at this
// object's own scale.
class VehicleRim : public engine::Component {
 public:
  enum class WheelRotation { Left = 0, Right = 1 };
  WheelRotation wheelRotation = WheelRotation::Right;
  RimData rimData;

  void Start() override;
  int wheelIndex() const { return wheelIndex_; }

 private:
  engine::Vector3 wheelRot_{0.0f};
  int wheelIndex_ = 0;
};

}  // namespace game
