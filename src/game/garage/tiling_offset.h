#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/scene/material.h"

namespace game {

// Scrolls its object's own material's main texture sideways without end: the offset runs from 0
// to 10 (to -10 when `isReverse`) over `time` seconds and starts again.
class TilingOffset : public engine::Component {
 public:
  float time = 5.0f;
  bool isReverse = false;

  void Start() override;
  void Update() override;

  float offset() const { return value_; }

 private:
  std::shared_ptr<engine::Material> material_;
  float elapsed_ = 0.0f;
  float value_ = 0.0f;
};

}  // namespace game
