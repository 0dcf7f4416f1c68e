#include "content/ui_kit/layout.h"

#include "engine/core/game_object.h"

namespace content::ui_kit {

RectTransform* Element(std::string name, engine::Transform* parent) {
  return static_cast<RectTransform*>(engine::GameObject::CreateWith<RectTransform>(std::move(name), parent)->transform());
}

RectTransform* Place(RectTransform* rect, const Anchor& at, Vector2 position, Vector2 size) {
  rect->SetAnchors(at.point, at.point);
  rect->pivot = at.pivot;
  rect->setSizeDelta(size);
  rect->setAnchoredPosition(position);
  return rect;
}

RectTransform* Stretch(RectTransform* rect, const Insets& insets) {
  rect->SetAnchors({0, 0}, {1, 1});
  rect->pivot = {0.5f, 0.5f};
  rect->setOffsetMin({insets.left, insets.bottom});
  rect->setOffsetMax({-insets.right, -insets.top});
  return rect;
}

RectTransform* StretchAcross(RectTransform* rect, float edge, float y, float height, float sideInset) {
  rect->SetAnchors({0, edge}, {1, edge});
  rect->pivot = {0.5f, edge};
  rect->setSizeDelta({-2 * sideInset, height});
  rect->setAnchoredPosition({0, edge > 0.5f ? -y : y});
  return rect;
}

}  // namespace content::ui_kit
