#include "engine/core/game_object.h"

#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(std::string n, std::unique_ptr<Transform> t) : name(std::move(n)), transform_(std::move(t)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), nullptr));
  object->transform_ = std::make_unique<Transform>(object.get());
  return Adopt(std::move(object), parent);
}

GameObject* GameObject::Adopt(std::unique_ptr<GameObject> object, Transform* parent) {
  GameObject* raw = object.get();
  if (parent) {
    GameObject* p = parent->gameObject();
    raw->parent_ = p;
    raw->scene_ = p->scene_;
    raw->activeInHierarchy_ = p->activeInHierarchy_;
    p->children_.push_back(std::move(object));
  } else {
    Scene& scene = World::Get().targetScene();
    raw->scene_ = &scene;
    scene.roots_.push_back(std::move(object));
  }
  return raw;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  World::Get().OnAttached(raw);
  return raw;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  activeSelf_ = active;
  World::Get().SyncTree(this);
}

void GameObject::RefreshActive(bool parentActive) {
  activeInHierarchy_ = parentActive && activeSelf_;
}

void GameObject::SetScene(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetScene(scene);
}

void Destroy(GameObject* object) {
  if (object) World::Get().ScheduleDestroy(object);
}

void Destroy(Component* component) {
  if (component) World::Get().ScheduleDestroy(component);
}

void DestroyImmediate(GameObject* object) {
  if (object) World::Get().DestroyNow(object);
}

void DestroyImmediate(Component* component) {
  if (component) World::Get().DestroyNow(component);
}

void DontDestroyOnLoad(GameObject* object) {
  if (object) World::Get().MakePersistent(object);
}

}  // namespace engine
