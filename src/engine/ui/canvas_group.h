#pragma once

#include "engine/core/component.h"

namespace engine::ui {

// Fades, disables or makes click-through a whole subtree at once.
class CanvasGroup : public Component {
 public:
  // Multiplies the alpha of every graphic beneath.
  float alpha = 1.0f;
  // When false, no selectable beneath reacts.
  bool interactable = true;
  // When false, pointers pass through every graphic beneath.
  bool blocksRaycasts = true;
};

}  // namespace engine::ui
