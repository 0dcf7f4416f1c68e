#include "engine/ui/text.h"

namespace engine::ui {

Vector2 Text::AlignmentFractions(TextAnchor anchor) {
  int i = static_cast<int>(anchor);
  return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace engine::ui
