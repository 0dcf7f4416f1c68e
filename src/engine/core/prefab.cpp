#include "engine/core/prefab.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {
namespace {
GameObject* Build(const Prefab& prefab, Transform* parent, const Vector3* position, const Quaternion* rotation) {
  if (!prefab) return nullptr;
  World& world = World::Get();
  world.BeginBuild();
  GameObject* copy = prefab(parent);
  if (copy && position) copy->transform()->SetPositionAndRotation(*position, *rotation);
  world.EndBuild();
  return copy;
}
}  // namespace

GameObject* Instantiate(const Prefab& prefab, Transform* parent) { return Build(prefab, parent, nullptr, nullptr); }

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  return Build(prefab, parent, &position, &rotation);
}

}  // namespace engine
