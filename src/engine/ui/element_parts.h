#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace engine::ui {

class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class GridLayoutGroup;
class RectMask2D;

// The UI components of one element, sorted out once and reused by the canvas walks that run
// every frame (a type test per component per walk would cost more than the walk itself). It is
// sorted out again whenever the element's component list changes.
class ElementParts {
 public:
  // Brings the parts up to date with the object's components.
  const ElementParts& Refresh(const GameObject* object);

  std::vector<Graphic*> graphics;
  CanvasGroup* group = nullptr;
  RectMask2D* mask = nullptr;
  GridLayoutGroup* grid = nullptr;
  ContentSizeFitter* fitter = nullptr;

 private:
  bool Matches(const GameObject* object) const;

  std::vector<Ref<Component>> seen_;
  bool sorted_ = false;
};

}  // namespace engine::ui
