#pragma once

#include "engine/core/component.h"

namespace engine::ui {

// Sizes its element to the preferred size of the layout group on the same object, on the axes
// asked for (a scroll view's content grows with its grid this way).
class ContentSizeFitter : public Component {
 public:
  bool fitHorizontal = false;
  bool fitVertical = true;

  void ApplyLayout();
};

}  // namespace engine::ui
