/*
 * Turns touches, the wheel and Shift into changes of the decal quad's scale, rotation and
 * position. Each frame Update passes what ReadInput gathers to Apply, which opens an edit before
 * the first change. The edit stays open across frames until the fingers are up and the wheel has
 * rested, or until the decal or the input goes. The view methods also record which axes a later
 * drag uses.
 */
#include "game/decals/decal_touch.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/scene/camera.h"
#include "engine/ui/event_system.h"
#include "game/driving/camera_rotate.h"

namespace game {

namespace {
constexpr const char* kDecalCameraName = "CameraDiffuse";

bool TurnModifierHeld() {
  return engine::Input::GetKey(engine::Key::LeftShift) || engine::Input::GetKey(engine::Key::RightShift);
}
}  // namespace

void DecalTouch::LeftView() {
  viewType_ = 0;
  if (CameraRotate* cam = camRotate) cam->SetDecalPosition(garage_views::kDecalLeft, false);
}

void DecalTouch::TopView() {
  viewType_ = 1;
  if (CameraRotate* cam = camRotate) cam->SetDecalPosition(garage_views::kDecalTop, true);
}

void DecalTouch::RightView() {
  viewType_ = 2;
  if (CameraRotate* cam = camRotate) cam->SetDecalPosition(garage_views::kDecalRight, false);
}

void DecalTouch::FindCamera() {
  if (lookedForCamera_) return;
  // Set before the search, so a failed lookup is not repeated every frame.
  lookedForCamera_ = true;
  if (Camera) return;
  if (engine::GameObject* holder = engine::FindObjectByPath(kDecalCameraName)) {
    Camera = holder->GetComponent<engine::Camera>();
  }
}

GestureFrame DecalTouch::ReadInput() {
  auto& events = engine::ui::EventSystem::Get();
  std::vector<FingerSample> fingers;
  for (const engine::Touch& touch : engine::Input::touches()) {
    if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) continue;
    if (events.PointerBeganOverUI(touch.fingerId)) continue;
    fingers.push_back({touch.position, touch.position - touch.deltaPosition});
  }
  GestureFrame frame = ReadGestures(fingers);
  // The wheel scales only over the car: over a list it scrolls the list.
  const float notches = engine::Input::mouseScrollDelta().y;
  if (notches != 0.0f && !events.IsPointerOverUI()) {
    desktop_gestures::ApplyWheel(frame, notches);
    lastWheelTime_ = engine::Time::unscaledTime;
  }
  desktop_gestures::ApplyTurnModifier(frame, TurnModifierHeld());
  return frame;
}

void DecalTouch::Update() {
  FindCamera();
  // Losing the decal or the input in mid-gesture closes the open edit here, since Apply, which
  // otherwise closes it, is not reached.
  if (!decal || !canGetInput) {
    if (editing_) {
      editing_ = false;
      onEditEnded.Invoke();
    }
    return;
  }
  Apply(ReadInput());
}

void DecalTouch::Apply(const GestureFrame& gestures) {
  if (!decal || !canGetInput) return;
  if (gestures.pinchScale != 1.0f) {
    BeginEdit();
    // At Sensitivity 2 a pinch of 1.1 scales by 1.21.
    Pinch(std::pow(gestures.pinchScale, Sensitivity));
  }
  if (gestures.twistDegrees != 0.0f) {
    BeginEdit();
    Rotate(gestures.twistDegrees);
  }
  // With two or more fingers the movement is left out, so a pinch or twist does not also drag the
  // decal.
  if ((gestures.screenDelta.x != 0.0f || gestures.screenDelta.y != 0.0f) && gestures.fingerCount <= 1) {
    const ViewAxes& axes = viewAxes[std::min<std::size_t>(viewType_, viewAxes.size() - 1)];
    BeginEdit();
    Translate(axes.right * gestures.screenDelta.x + axes.up * gestures.screenDelta.y);
  }
  EndEditWhenIdle(gestures);
}

void DecalTouch::Pinch(float p) {
  engine::Transform* quad = decal->transform();
  engine::Vector3 scale = quad->localScale();
  auto clamp = [this](float v) { return std::min(std::max(v, minScale), maxScale); };
  // With both locks set the X lock wins. The side that is not scaled keeps its value, without
  // being clamped.
  if (isOnlyX_) {
    scale.x = clamp(p * scale.x);
  } else if (isOnlyY_) {
    scale.y = clamp(p * scale.y);
  } else {
    scale.x = clamp(p * scale.x);
    scale.y = clamp(p * scale.y);
  }
  quad->setLocalScale(scale);
  clampedScaleX_ = scale.x;
  clampedScaleY_ = scale.y;
}

void DecalTouch::Rotate(float twistDegrees) {
  engine::Transform* quad = decal->transform();
  quad->setLocalRotation(quad->localRotation() * engine::AngleAxis(twistDegrees, {0, 0, 1}));
}

void DecalTouch::Translate(engine::Vector2 screenDelta) {
  if (!Camera) {
    engine::Log::Error("Failed to find camera. Either tag your camera as MainCamera, or set one in this component.");
    return;
  }
  if (!decal) return;
  engine::Transform* quad = decal->transform();
  // Only x and y are changed below; z, the depth, goes back as it came, so the decal keeps its
  // distance from the camera.
  engine::Vector3 screen = Camera->WorldToScreenPoint(quad->position());
  screen.x += screenDelta.x * Sensitivity;
  screen.y += screenDelta.y * Sensitivity;
  quad->setPosition(Camera->ScreenToWorldPoint(screen));
  if (areaBounds) {
    // The bounds are in the parent's space, so the clamp works on the local position after the
    // world move. With the default bounds a local y of 0.2 becomes 0, and -1.3 becomes -1.
    engine::Vector3 local = quad->localPosition();
    local.x = engine::mathf::Clamp(local.x, areaBounds->left, areaBounds->right);
    local.y = engine::mathf::Clamp(local.y, areaBounds->bottom, areaBounds->top);
    quad->setLocalPosition(local);
  }
}

void DecalTouch::BeginEdit() {
  if (editing_) return;
  editing_ = true;
  onEditBegan.Invoke();
}

void DecalTouch::EndEditWhenIdle(const GestureFrame& gestures) {
  if (!editing_ || gestures.fingerCount > 0) return;
  // No finger is down between wheel notches, so without this wait each notch would be an edit of
  // its own. Notches 0.2 seconds apart share one, which ends on the first idle frame at least 0.4
  // seconds after the last.
  if (engine::Time::unscaledTime - lastWheelTime_ < kWheelSettleSeconds) return;
  editing_ = false;
  onEditEnded.Invoke();
}

}  // namespace game
