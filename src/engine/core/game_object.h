#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

// A node of the scene tree: name, tag, layer, active flag, a Transform (or a subclass such as
// RectTransform), its components and its children, all owned by it.
class GameObject final : public Object {
 public:
  // Creates an object at the root of the scene being built, or else of the active scene.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // As Create, with a transform of the given kind (RectTransform for UI elements).
  template <class TTransform>
  static GameObject* CreateWith(std::string name, Transform* parent = nullptr);

  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;  // render and collision layer, 0 to 31

  Transform* transform() const { return transform_.get(); }
  Scene* scene() const { return scene_; }
  bool CompareTag(std::string_view t) const { return tag == t; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Adds a component. Outside a template or scene build, Awake and OnEnable run at once;
  // inside one, they run when the build ends, after the builder has set the fields.
  template <class T, class... A>
  T* AddComponent(A&&... args);

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject* parent() const { return parent_; }

 private:
  friend class Transform;
  friend class World;
  friend class Scene;
  GameObject(std::string name, std::unique_ptr<Transform> transform);
  static GameObject* Adopt(std::unique_ptr<GameObject> object, Transform* parent);
  Component* Attach(std::unique_ptr<Component> component);
  void RefreshActive(bool parentActive);
  void SetScene(Scene* scene);
  template <class T, class Visit>
  bool VisitTree(Visit&& visit, bool includeInactive) const;

  std::unique_ptr<Transform> transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
};

template <class TTransform>
GameObject* GameObject::CreateWith(std::string name, Transform* parent) {
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), nullptr));
  object->transform_ = std::make_unique<TTransform>(object.get());
  return Adopt(std::move(object), parent);
}

template <class T, class... A>
T* GameObject::AddComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  return static_cast<T*>(Attach(std::make_unique<T>(std::forward<A>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
  if constexpr (std::is_base_of_v<Transform, T>) {
    return dynamic_cast<T*>(transform_.get());
  } else {
    for (auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    }
    return nullptr;
  }
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  if constexpr (std::is_base_of_v<Transform, T>) {
    if (auto* t = dynamic_cast<T*>(transform_.get())) found.push_back(t);
  } else {
    for (auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) found.push_back(t);
    }
  }
  return found;
}

template <class T, class Visit>
bool GameObject::VisitTree(Visit&& visit, bool includeInactive) const {
  if (destroyed_ || (!includeInactive && !activeInHierarchy_)) return false;
  for (T* t : GetComponents<T>()) {
    if (visit(t)) return true;
  }
  for (auto& child : children_) {
    if (child->template VisitTree<T>(visit, includeInactive)) return true;
  }
  return false;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitTree<T>([&](T* t) { return (found = t) != nullptr; }, includeInactive);
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  VisitTree<T>([&](T* t) { found.push_back(t); return false; }, includeInactive);
  return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}

// Removes an object (with its children) or a component at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Removes at once: callbacks run now and every reference reads null from here on.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
// Keeps a root object (and its children) alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
