#include "engine/core/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

Transform* Transform::parent() const {
  GameObject* p = gameObject_->parent_;
  return p ? p->transform() : nullptr;
}

int Transform::childCount() const { return static_cast<int>(gameObject_->children_.size()); }

Transform* Transform::GetChild(int index) const {
  auto& children = gameObject_->children_;
  if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
  return children[static_cast<std::size_t>(index)]->transform();
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty() && current) {
    std::size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (auto& child : current->gameObject_->children_) {
      if (!child->destroyed_ && child->name == name) {
        next = child->transform();
        break;
      }
    }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

namespace {
// The list that owns an object: its parent's children or its scene's roots.
std::vector<std::unique_ptr<GameObject>>* OwnerList(GameObject* o) {
  if (GameObject* p = o->parent()) return const_cast<std::vector<std::unique_ptr<GameObject>>*>(&p->children());
  return o->scene() ? const_cast<std::vector<std::unique_ptr<GameObject>>*>(&o->scene()->roots()) : nullptr;
}
}  // namespace

int Transform::GetSiblingIndex() const {
  auto* list = OwnerList(gameObject_);
  if (!list) return 0;
  for (std::size_t i = 0; i < list->size(); ++i) {
    if ((*list)[i].get() == gameObject_) return static_cast<int>(i);
  }
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  auto* list = OwnerList(gameObject_);
  if (!list) return;
  int from = GetSiblingIndex();
  int to = mathf::Clamp(index, 0, static_cast<int>(list->size()) - 1);
  auto moving = std::move((*list)[static_cast<std::size_t>(from)]);
  list->erase(list->begin() + from);
  list->insert(list->begin() + to, std::move(moving));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::root() const {
  const Transform* t = this;
  while (Transform* p = t->parent()) t = p;
  return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent()) {
    if (t == other) return true;
  }
  return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent()) return;
  if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();

  auto* list = OwnerList(gameObject_);
  std::unique_ptr<GameObject> self;
  for (auto it = list->begin(); it != list->end(); ++it) {
    if (it->get() == gameObject_) {
      self = std::move(*it);
      list->erase(it);
      break;
    }
  }
  Scene* scene = gameObject_->scene_;
  if (newParent) {
    GameObject* p = newParent->gameObject();
    gameObject_->parent_ = p;
    p->children_.push_back(std::move(self));
    gameObject_->SetScene(p->scene_);
  } else {
    gameObject_->parent_ = nullptr;
    scene->roots_.push_back(std::move(self));
  }

  if (worldPositionStays) {
    setPosition(worldPos);
    setRotation(worldRot);
    Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3(1, 1, 1);
    localScale_ = Vector3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                          parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                          parentScale.z != 0 ? worldScale.z / parentScale.z : 0);
  }
  Touch();
  World::Get().SyncTree(gameObject_);
}

bool Transform::ChangedSince(std::uint64_t stamp) const {
  for (const Transform* t = this; t; t = t->parent()) {
    if (t->changedAt_ > stamp) return true;
  }
  return false;
}

Matrix4 Transform::localToWorldMatrix() const {
  Matrix4 m = glm::translate(Matrix4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
              glm::scale(Matrix4(1.0f), localScale_);
  if (Transform* p = parent()) return p->localToWorldMatrix() * m;
  return m;
}

Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const {
  if (Transform* p = parent()) return p->TransformPoint(localPosition_);
  return localPosition_;
}

void Transform::setPosition(const Vector3& p) {
  Transform* par = parent();
  localPosition_ = par ? par->InverseTransformPoint(p) : p;
  Touch();
}

Quaternion Transform::rotation() const {
  if (Transform* p = parent()) return glm::normalize(p->rotation() * localRotation_);
  return localRotation_;
}

void Transform::setRotation(const Quaternion& q) {
  Transform* p = parent();
  localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * q : q);
  Touch();
}

Vector3 Transform::lossyScale() const {
  if (Transform* p = parent()) return p->lossyScale() * localScale_;
  return localScale_;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  setPosition(p);
  setRotation(q);
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
  return Vector3(localToWorldMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }

Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }

void Transform::Translate(const Vector3& delta, Space space) {
  setPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& euler, Space space) {
  Quaternion q = EulerToQuaternion(euler);
  if (space == Space::Self) {
    localRotation_ = glm::normalize(localRotation_ * q);
    Touch();
  } else {
    setRotation(q * rotation());
  }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
  Quaternion q = AngleAxis(degrees, axis);
  if (space == Space::Self) {
    localRotation_ = glm::normalize(localRotation_ * q);
    Touch();
  } else {
    setRotation(q * rotation());
  }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  Quaternion q = AngleAxis(degrees, axis);
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
  Vector3 d = target - position();
  if (glm::length(d) < 1e-6f) return;
  setRotation(LookRotation(d, worldUp));
}

}  // namespace engine
