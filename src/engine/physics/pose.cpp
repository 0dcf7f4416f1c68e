#include "engine/physics/pose.h"

#include "engine/core/transform.h"

namespace engine {

namespace {
// Composes the local placements from t up to (not including) `stop`; returns where it stopped.
const Transform* ComposeUpTo(const Transform* t, const Transform* stop, WorldPlacement& w) {
  w = {{t->localPosition(), t->localRotation()}, t->localScale()};
  const Transform* p = t->parent();
  for (; p && p != stop; p = p->parent()) {
    w.pose.position = p->localPosition() + p->localRotation() * (p->localScale() * w.pose.position);
    w.pose.rotation = p->localRotation() * w.pose.rotation;
    w.scale *= p->localScale();
  }
  return p;
}
}  // namespace

WorldPlacement ReadWorldPlacement(const Transform* t) {
  WorldPlacement w;
  ComposeUpTo(t, nullptr, w);
  w.pose.rotation = glm::normalize(w.pose.rotation);
  return w;
}

WorldPlacement ReadPlacementWithin(const Transform* t, const Transform* ancestor) {
  if (t == ancestor) return {{}, ReadWorldPlacement(t).scale};
  WorldPlacement w;
  if (ComposeUpTo(t, ancestor, w) != ancestor) return ReadWorldPlacement(t);
  Vector3 ancestorScale = ReadWorldPlacement(ancestor).scale;
  w.pose.position *= ancestorScale;
  w.pose.rotation = glm::normalize(w.pose.rotation);
  w.scale *= ancestorScale;
  return w;
}

HierarchyKey HierarchyKey::Of(const Transform* t) {
  HierarchyKey key{t->parent(), t, 0};
  for (const Transform* p = t->parent(); p; p = p->parent()) {
    key.root = p;
    ++key.depth;
  }
  return key;
}

void WriteWorldPose(Transform* transform, const Pose& pose) {
  if (!transform->parent()) {
    transform->setLocalPosition(pose.position);
    transform->setLocalRotation(pose.rotation);
    return;
  }
  transform->setPosition(pose.position);
  transform->setRotation(pose.rotation);
}

Pose Interpolate(const Pose& from, const Pose& to, float t) {
  return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t)};
}

}  // namespace engine
