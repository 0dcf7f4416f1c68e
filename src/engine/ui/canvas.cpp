#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {

// Every canvas alive, in creation order.
std::vector<Ref<Canvas>>& Registry() {
  static std::vector<Ref<Canvas>> canvases;
  return canvases;
}

Rect BoundsOf(const Matrix4& m, const Rect& r) {
  Vector2 lo(INFINITY), hi(-INFINITY);
  for (Vector2 corner : {r.min(), Vector2(r.xMin(), r.yMax()), r.max(), Vector2(r.xMax(), r.yMin())}) {
    Vector2 p(m * Vector4(corner, 0.0f, 1.0f));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return Rect::MinMax(lo, hi);
}

}  // namespace

// Walks a canvas tree top-down, handing each element its parent's rectangle, so every element's
// geometry costs one step instead of a walk up to the canvas.
class CanvasWalker {
 public:
  struct Context {
    Matrix4 localToCanvas{1.0f};
    Rect rect;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clipRect;
  };

  static void Draw(const GameObject* object, const Context& parent, std::vector<DrawItem>& out) {
    if (!object->activeInHierarchy() || !object->IsAlive()) return;
    auto* rt = dynamic_cast<RectTransform*>(object->transform());
    if (!rt) return;
    const ElementParts& parts = rt->parts();
    Context here = parent;
    here.rect = rt->RectIn(parent.rect);
    here.localToCanvas = parent.localToCanvas * rt->LocalMatrix(rt->LocalOriginIn(parent.rect));
    if (CanvasGroup* group = Live(parts.group)) {
      here.alpha *= group->alpha;
      here.blocksRaycasts = here.blocksRaycasts && group->blocksRaycasts;
    }
    for (Graphic* graphic : parts.graphics) {
      if (!Live(graphic)) continue;
      DrawItem item;
      item.graphic = graphic;
      item.localToCanvas = here.localToCanvas;
      item.rect = here.rect;
      const Color& k = graphic->color;
      const Color& t = graphic->tint;
      item.color = Color(k.r * t.r, k.g * t.g, k.b * t.b, k.a * t.a * here.alpha);
      item.raycastable = graphic->raycastTarget && here.blocksRaycasts;
      item.clipped = here.clipped;
      item.clipRect = here.clipRect;
      out.push_back(item);
    }
    if (Live(parts.mask)) {
      Rect bounds = BoundsOf(here.localToCanvas, here.rect);
      here.clipRect = here.clipped ? here.clipRect.Intersect(bounds) : bounds;
      here.clipped = true;
    }
    for (auto& child : object->children()) Draw(child.get(), here, out);
  }

  static void Layout(GameObject* object, const Rect& parentRect) {
    if (!object->activeInHierarchy() || !object->IsAlive()) return;
    auto* rt = dynamic_cast<RectTransform*>(object->transform());
    if (!rt) return;
    const ElementParts& parts = rt->parts();
    if (ContentSizeFitter* fitter = Live(parts.fitter)) fitter->ApplyLayout();
    if (GridLayoutGroup* grid = Live(parts.grid)) grid->ApplyLayout();
    rt->SyncTransformIn(parentRect);
    Rect rect = rt->RectIn(parentRect);
    for (auto& child : object->children()) Layout(child.get(), rect);
  }

 private:
  // The component when it is alive and enabled.
  template <class T>
  static T* Live(T* component) {
    return component && component->IsAlive() && component->enabled() ? component : nullptr;
  }
};

// ---- scale -----------------------------------------------------------------------------------

float Canvas::scaleFactor() const {
  Vector2 screen = Input::screenSize();
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
  float logWidth = std::log2(screen.x / referenceResolution.x);
  float logHeight = std::log2(screen.y / referenceResolution.y);
  return std::exp2(mathf::LerpUnclamped(logWidth, logHeight, mathf::Clamp01(matchWidthOrHeight)));
}

Vector2 Canvas::size() const { return Input::screenSize() / scaleFactor(); }

Vector2 Canvas::ScreenToCanvasPoint(const Vector2& screenPoint) const { return screenPoint / scaleFactor(); }

Vector2 Canvas::CanvasToScreenPoint(const Vector2& canvasPoint) const { return canvasPoint * scaleFactor(); }

// ---- hierarchy -------------------------------------------------------------------------------

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Canvas::isRootCanvas() const {
  RectTransform* rt = rectTransform();
  if (!rt) return true;
  for (RectTransform* p = rt->parentRectTransform(); p; p = p->parentRectTransform()) {
    if (p->drivingCanvas_) return false;
  }
  return true;
}

Canvas* Canvas::rootCanvas() const {
  RectTransform* rt = rectTransform();
  return rt ? rt->rootCanvas() : const_cast<Canvas*>(this);
}

void Canvas::Awake() {
  RectTransform* rt = rectTransform();
  if (!rt) {
    Log::Warning("canvas '{}' needs a RectTransform; it draws nothing", gameObject()->name);
  } else {
    rt->drivingCanvas_ = this;
  }
  Registry().emplace_back(this);
}

void Canvas::OnDestroy() {
  if (RectTransform* rt = rectTransform(); rt && rt->drivingCanvas_.get() == this) rt->drivingCanvas_.reset();
  std::erase_if(Registry(), [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
}

std::vector<Canvas*> Canvas::ActiveRootCanvases() {
  std::vector<Canvas*> found;
  for (const Ref<Canvas>& c : Registry()) {
    if (c && c->isActiveAndEnabled() && c->rectTransform() && c->isRootCanvas()) found.push_back(c.get());
  }
  std::stable_sort(found.begin(), found.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return found;
}

void Canvas::BuildDrawList(std::vector<DrawItem>& out) const {
  if (!rectTransform()) return;
  CanvasWalker::Draw(gameObject(), CanvasWalker::Context{}, out);
}

void Canvas::UpdateCanvases() {
  for (Canvas* canvas : ActiveRootCanvases()) CanvasWalker::Layout(canvas->gameObject(), Rect{});
}

}  // namespace engine::ui
