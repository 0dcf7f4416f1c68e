#include "game/decals/uv_area.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "game/decals/decal_layer.h"

namespace game {

UVArea::UVArea(const UVArea& source)
    : name(source.name), rect(source.rect), defaultDecalRect(source.defaultDecalRect), id_(source.id_) {}

UVArea::UVArea(std::int32_t i, std::string n) : name(std::move(n)), rect{0.4f, 0.4f, 0.2f, 0.2f}, id_(i) {
  const float w = rect.width * 0.4f, h = rect.height * 0.4f;
  defaultDecalRect = {rect.x + (rect.width - w) / 2, rect.y + (rect.height - h) / 2, w, h};
}

UVArea::UVArea(std::int32_t i, std::string n, const DecalRect& r, const DecalRect& r1, const engine::Color& c1,
               const engine::Color& c2, float s)
    : name(std::move(n)), rect(r), defaultDecalRect(r1), color1(c1), color2(c2), smoothness(s), id_(i) {}

UVArea::UVArea(UVArea&& other) noexcept = default;
UVArea& UVArea::operator=(UVArea&& other) noexcept = default;
UVArea::~UVArea() = default;

float UVArea::GetRatio() const {
  const float longer = std::max(rect.width, rect.height);
  return longer > 0 ? std::min(rect.width, rect.height) / longer : 1.0f;
}

DecalLayer* UVArea::GetTopLayer() const {
  if (layers.empty()) {
    engine::Log::Info("decal area {} has no layers", name);
    return nullptr;
  }
  return layers.back().get();
}

DecalLayer* UVArea::GetBottomLayer() const { return layers.empty() ? nullptr : layers.front().get(); }

}  // namespace game
