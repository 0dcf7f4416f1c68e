#include "engine/ui/graphic.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const {
  RectTransform* rt = rectTransform();
  return rt ? rt->rootCanvas() : nullptr;
}

}  // namespace engine::ui
