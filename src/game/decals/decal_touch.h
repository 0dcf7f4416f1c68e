#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/decals/decal_gestures.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

class CameraRotate;

// Drags, pinches and twists the current decal layer's quad in the decal editor, and turns the
// garage camera to the editor's three views. It works on the quad's transform directly (the
// controller reads the quad back when it saves).
//
// Fingers that came down over the user interface do not count. On a desktop the mouse is one
// finger; the wheel stands in for a pinch and a drag with Shift held for a twist (see
// desktop_gestures).
class DecalTouch : public engine::Component {
 public:
  // The quad of the current layer; the controller sets it when a layer is selected.
  engine::Ref<engine::GameObject> decal;
  engine::Ref<CameraRotate> camRotate;
  // Width and height a pinch may give, in texture units.
  float minScale = 0.02f;
  float maxScale = 2.0f;
  // Gestures apply only while set.
  bool canGetInput = false;
  // The decal camera; looked up by the name "CameraDiffuse" on the first run when not set.
  engine::Ref<engine::Camera> Camera;
  // Exponent of the pinch ratio and factor of the drag distance.
  float Sensitivity = 1.0f;
  // The current layer's area in decal space (x from its left edge, y up from its top edge, so
  // y runs from -bottom to -top). While set, a drag keeps the decal's centre inside it, so no
  // decal can be pushed out of sight.
  struct Bounds {
    float left = 0, top = 0, right = 1, bottom = -1;
  };
  std::optional<Bounds> areaBounds;
  // How a drag on the screen moves the decal in each view (0 left, 1 top, 2 right): the
  // directions, in the decal camera's pixels, of a screen pixel to the right and of one up. The
  // car's body texture shows every area upright in its view (the side areas front to back as
  // the side is seen, the roof front at the top), so the decal follows the finger unturned; a
  // body whose areas lay turned would give their turn here.
  struct ViewAxes {
    engine::Vector2 right{1, 0};
    engine::Vector2 up{0, 1};
  };
  std::array<ViewAxes, 3> viewAxes{};

  // A gesture's first change to the decal is about to be made, and the fingers (and the wheel)
  // that made its changes have let go. The editor brackets its undo steps with them.
  engine::Event<> onEditBegan;
  engine::Event<> onEditEnded;

  // Scale locks: a pinch changes only the width, or only the height.
  void SetScaleX(bool setVal) { isOnlyX_ = setVal; }
  void SetScaleY(bool setVal) { isOnlyY_ = setVal; }
  bool isOnlyX() const { return isOnlyX_; }
  bool isOnlyY() const { return isOnlyY_; }
  float clampedScaleX() const { return clampedScaleX_; }
  float clampedScaleY() const { return clampedScaleY_; }
  // 0 left, 1 top, 2 right.
  std::uint8_t viewType() const { return viewType_; }
  bool editing() const { return editing_; }

  // The garage camera to the editor's views (left side, roof, right side).
  void LeftView();
  void TopView();
  void RightView();

  void Update() override;
  // One frame's gestures applied to the decal: pinch, then twist, then (with one finger) drag.
  virtual void Apply(const GestureFrame& gestures);
  // Moves the decal by a distance in the decal camera's pixels.
  void Translate(engine::Vector2 screenDelta);
  // Turns the decal about its own z axis.
  virtual void Rotate(float twistDegrees);

  // How long the wheel must rest before a wheel-only gesture counts as finished.
  static constexpr float kWheelSettleSeconds = 0.4f;

 protected:
  // This frame's fingers (those that did not come down over the UI), wheel and modifier.
  GestureFrame ReadInput();

 private:
  void FindCamera();
  void Pinch(float ratio);
  void BeginEdit();
  void EndEditWhenIdle(const GestureFrame& gestures);

  bool isOnlyX_ = false;
  bool isOnlyY_ = false;
  float clampedScaleX_ = 0.0f;
  float clampedScaleY_ = 0.0f;
  std::uint8_t viewType_ = 0;
  bool lookedForCamera_ = false;
  bool editing_ = false;
  float lastWheelTime_ = -1e9f;
};

}  // namespace game
