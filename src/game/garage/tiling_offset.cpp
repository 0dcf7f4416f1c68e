#include "game/garage/tiling_offset.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/scene/mesh_renderer.h"

namespace game {

void TilingOffset::Start() {
  if (auto* renderer = GetComponent<engine::MeshRenderer>()) material_ = renderer->material();
}

void TilingOffset::Update() {
  if (time <= 0.0f) return;
  elapsed_ = std::fmod(elapsed_ + engine::Time::deltaTime, time);
  value_ = (isReverse ? -10.0f : 10.0f) * elapsed_ / time;
  if (material_) material_->setMainTextureOffset({value_, 0.0f});
}

}  // namespace game
