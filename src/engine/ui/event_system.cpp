#include "engine/ui/event_system.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {

bool Receives(const Component* c) { return c->IsAlive() && c->isActiveAndEnabled(); }

// The first object from `from` up through its parents with a live handler of kind H.
template <class H>
GameObject* FindHandler(GameObject* from) {
  for (GameObject* o = from; o; o = o->parent()) {
    for (auto& c : o->components()) {
      if (dynamic_cast<H*>(c.get()) && Receives(c.get())) return o;
    }
  }
  return nullptr;
}

// Calls every live handler of kind H on the target. A handler may deactivate or destroy others,
// so each is checked again just before its call.
template <class H, class Call>
void Execute(GameObject* target, Call&& call) {
  if (!target || !target->IsAlive()) return;
  std::vector<Ref<Component>> handlers;
  for (auto& c : target->components()) {
    if (dynamic_cast<H*>(c.get()) && Receives(c.get())) handlers.emplace_back(c.get());
  }
  for (const Ref<Component>& c : handlers) {
    if (c && Receives(c.get())) call(*dynamic_cast<H*>(c.get()));
  }
}

}  // namespace

EventSystem& EventSystem::Get() {
  static EventSystem system;
  return system;
}

EventSystem& EventSystem::Install() {
  InputSystem::Install();
  World::Get().AddSystem(&Get());
  return Get();
}

// ---- hit tests -------------------------------------------------------------------------------

void EventSystem::RaycastInto(const Vector2& screenPoint, bool firstOnly, std::vector<RaycastResult>& out) {
  std::vector<Canvas*> canvases = Canvas::ActiveRootCanvases();
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    Canvas* canvas = *c;
    scratch_.clear();
    canvas->BuildDrawList(scratch_);
    Vector2 point = canvas->ScreenToCanvasPoint(screenPoint);
    for (auto item = scratch_.rbegin(); item != scratch_.rend(); ++item) {
      if (!item->raycastable || (item->clipped && !item->clipRect.Contains(point))) continue;
      std::optional<Vector2> local = CanvasToLocal(item->localToCanvas, point);
      if (!local || !item->graphic->RaycastLocal(*local, item->rect)) continue;
      out.push_back({item->graphic, item->graphic->gameObject(), canvas});
      if (firstOnly) return;
    }
  }
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPoint) {
  std::vector<RaycastResult> found;
  RaycastInto(screenPoint, false, found);
  return found;
}

std::optional<RaycastResult> EventSystem::Raycast(const Vector2& screenPoint) {
  std::vector<RaycastResult> found;
  RaycastInto(screenPoint, true, found);
  if (found.empty()) return std::nullopt;
  return found.front();
}

GameObject* EventSystem::HitObject(const Vector2& screenPoint) {
  std::optional<RaycastResult> hit = Raycast(screenPoint);
  return hit ? hit->gameObject : nullptr;
}

bool EventSystem::IsPointerOverUI(const Vector2& screenPoint) { return HitObject(screenPoint) != nullptr; }

bool EventSystem::IsPointerOverUI() { return IsPointerOverUI(Input::mousePosition()); }

bool EventSystem::IsPointerOverGameObject(int fingerId) {
  const Touch* touch = Input::FindTouch(fingerId);
  return touch && IsPointerOverUI(touch->position);
}

bool EventSystem::PointerBeganOverUI(int fingerId) const {
  auto it = beganOverUI_.find(fingerId);
  return it != beganOverUI_.end() && it->second;
}

const PointerEventData* EventSystem::FindPointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  if (it != pointers_.end()) return &it->second;
  it = virtualPointers_.find(pointerId);
  return it != virtualPointers_.end() ? &it->second : nullptr;
}

// ---- dispatch --------------------------------------------------------------------------------

void EventSystem::ProcessPress(PointerEventData& d, GameObject* hit) {
  d.pressPosition = d.position;
  d.delta = {0, 0};
  d.eligibleForClick = true;
  d.dragging = false;
  d.useDragThreshold = true;
  d.used = false;
  d.pointerCurrentRaycast = hit;

  // A press anywhere but on the selected element takes the selection away.
  if (selected_ && FindHandler<IDeselectHandler>(hit) != selected_.get()) SetSelectedGameObject(nullptr);

  GameObject* press = FindHandler<IPointerDownHandler>(hit);
  Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  if (!press) press = FindHandler<IPointerClickHandler>(hit);
  d.pointerPress = press;
  d.rawPointerPress = hit;

  d.pointerDrag = FindHandler<IDragHandler>(hit);
  Execute<IInitializePotentialDragHandler>(d.pointerDrag.get(),
                                           [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::ProcessMove(PointerEventData& d, const Vector2& position) {
  d.delta = position - d.position;
  d.position = position;
  if (!d.pointerDrag || d.delta == Vector2(0.0f)) return;
  if (!d.dragging) {
    if (d.useDragThreshold && glm::length(d.position - d.pressPosition) < pixelDragThreshold) return;
    Execute<IBeginDragHandler>(d.pointerDrag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    d.dragging = true;
  }
  // Dragging something other than the pressed element releases that element without a click
  // (a button inside a scroll view lets go once the view scrolls).
  if (d.pointerPress && d.pointerPress.get() != d.pointerDrag.get()) {
    Execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    d.eligibleForClick = false;
    d.pointerPress.reset();
    d.rawPointerPress.reset();
  }
  Execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::ProcessRelease(PointerEventData& d, GameObject* hit, bool canceled) {
  d.pointerCurrentRaycast = hit;
  GameObject* press = d.pointerPress.get();
  Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  if (!canceled && press && d.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == press) {
    Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  }
  if (d.dragging) Execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  d.dragging = false;
  d.eligibleForClick = false;
  d.pointerPress.reset();
  d.rawPointerPress.reset();
  d.pointerDrag.reset();
}

void EventSystem::ProcessTouches() {
  std::vector<Touch> touches(Input::touches().begin(), Input::touches().end());
  for (const Touch& touch : touches) {
    auto it = pointers_.find(touch.fingerId);
    if (touch.phase == TouchPhase::Began) {
      if (it != pointers_.end()) {  // a press this system never saw end
        ProcessRelease(it->second, nullptr, true);
        pointers_.erase(it);
      }
      PointerEventData& d = pointers_[touch.fingerId];
      d.pointerId = touch.fingerId;
      d.position = touch.position;
      GameObject* hit = HitObject(touch.position);
      beganOverUI_[touch.fingerId] = hit != nullptr;
      ProcessPress(d, hit);
      continue;
    }
    if (it == pointers_.end()) continue;  // down before the event system ran: not ours
    PointerEventData& d = it->second;
    if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
      ProcessMove(d, touch.position);
      continue;
    }
    d.delta = touch.position - d.position;
    d.position = touch.position;
    bool canceled = touch.phase == TouchPhase::Canceled;
    ProcessRelease(d, canceled ? nullptr : HitObject(touch.position), canceled);
    pointers_.erase(touch.fingerId);
  }
  // Fingers that vanished without an end (input was reset) let go without a click.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    if (Input::FindTouch(it->first)) {
      ++it;
      continue;
    }
    ProcessRelease(it->second, nullptr, true);
    it = pointers_.erase(it);
  }
}

void EventSystem::ProcessScroll() {
  Vector2 scroll = Input::mouseScrollDelta();
  if (scroll == Vector2(0.0f)) return;
  PointerEventData d;
  d.position = Input::mousePosition();
  d.scrollDelta = scroll;
  GameObject* hit = HitObject(d.position);
  d.pointerCurrentRaycast = hit;
  Execute<IScrollHandler>(FindHandler<IScrollHandler>(hit), [&](IScrollHandler& h) { h.OnScroll(d); });
}

void EventSystem::DropOrphanedPresses() {
  for (auto it = virtualPointers_.begin(); it != virtualPointers_.end();) {
    if (it->second.rawPointerPress) {
      ++it;
      continue;
    }
    ProcessRelease(it->second, nullptr, true);
    it = virtualPointers_.erase(it);
  }
}

void EventSystem::BeginFrame() {
  Canvas::UpdateCanvases();
  DropOrphanedPresses();
  ProcessTouches();
  ProcessScroll();
}

void EventSystem::Render() { Canvas::UpdateCanvases(); }

void EventSystem::Reset() {
  pointers_.clear();
  virtualPointers_.clear();
  beganOverUI_.clear();
  selected_.reset();
  nextVirtualId_ = PointerEventData::kVirtualPointerBase;
}

// ---- scripted presses ------------------------------------------------------------------------

PointerEventData* EventSystem::FindVirtual(const GameObject* element) {
  for (auto& [id, d] : virtualPointers_) {
    if (element && d.rawPointerPress.get() == element) return &d;
  }
  return nullptr;
}

bool EventSystem::IsPressed(GameObject* element) const {
  return const_cast<EventSystem*>(this)->FindVirtual(element) != nullptr;
}

std::optional<Vector2> EventSystem::ScreenCenterOf(const GameObject* element) {
  if (!element || !element->IsAlive()) return std::nullopt;
  auto* rt = dynamic_cast<RectTransform*>(element->transform());
  if (!rt || !rt->rootCanvas()) return std::nullopt;
  return rt->ScreenCenter();
}

bool EventSystem::Press(GameObject* element) {
  if (!element || !element->IsAlive() || !element->activeInHierarchy() || FindVirtual(element)) return false;
  int id = nextVirtualId_--;
  PointerEventData& d = virtualPointers_[id];
  d.pointerId = id;
  d.position = ScreenCenterOf(element).value_or(Vector2(0.0f));
  ProcessPress(d, element);
  d.rawPointerPress = element;  // kept even when no handler took the press, for Release
  return true;
}

bool EventSystem::Release(GameObject* element) {
  PointerEventData* d = FindVirtual(element);
  if (!d) return false;
  int id = d->pointerId;
  ProcessRelease(*d, element, false);
  virtualPointers_.erase(id);
  return true;
}

bool EventSystem::Tap(GameObject* element) { return Press(element) && Release(element); }

// ---- selection -------------------------------------------------------------------------------

void EventSystem::SetSelectedGameObject(GameObject* object) {
  if (object == selected_.get()) return;
  Ref<GameObject> old = selected_;
  selected_ = object;
  Execute<IDeselectHandler>(old.get(), [](IDeselectHandler& h) { h.OnDeselect(); });
  Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

}  // namespace engine::ui
