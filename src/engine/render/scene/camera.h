#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/scene/ray.h"
#include "engine/render/scene/render_texture.h"

namespace engine {

// What a camera resets in its viewport before it draws.
enum class CameraClearFlags {
  Skybox,      // as SolidColor: the background colour stands in for a sky
  SolidColor,  // colour to backgroundColor, depth to the far plane
  Depth,       // depth only: draws over what earlier cameras left
  Nothing,
};

// A rectangle measured from the bottom-left corner, x right, y up, as screen points are: in
// 0..1 of the target for Camera::rect, in pixels for Camera::pixelRect.
struct ScreenRect {
  float x = 0.0f, y = 0.0f, width = 1.0f, height = 1.0f;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// Draws the scene as seen from its object, along the object's forward (+z) with its up (+y) up
// and its right (+x) to the right, into its target texture or the screen. Enabled cameras draw
// every frame (see RenderSystem); Render() draws one at once.
//
// Coordinates: screen points are pixels of the target from its bottom-left corner, y up, with z
// the distance in front of the camera along its forward axis; viewport points are the same in
// 0..1 of the camera's rect.
class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees (perspective)
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view's height in world units
  float nearClipPlane = 0.3f;     // perspective views keep at least 0.01
  float farClipPlane = 1000.0f;
  // Bit n draws objects on layer n.
  std::uint32_t cullingMask = 0xFFFFFFFFu;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  // Null: the screen.
  std::shared_ptr<RenderTexture> targetTexture;
  // Cameras draw in ascending depth (those with a target texture before those on the screen).
  float depth = 0.0f;
  // The part of the target drawn into, in 0..1.
  ScreenRect rect;

  // The first enabled camera tagged "MainCamera", or null.
  static Camera* main();
  // Enabled cameras, in the order they were enabled.
  static const std::vector<Camera*>& allCameras();

  // Size of the target (the render texture, or the screen) in pixels.
  Vector2 targetSize() const;
  // `rect` in pixels of the target, rounded to whole pixels.
  ScreenRect pixelRect() const;
  int pixelWidth() const { return static_cast<int>(pixelRect().width); }
  int pixelHeight() const { return static_cast<int>(pixelRect().height); }
  // Width over height of the pixel rect (1 when it is empty).
  float aspect() const;

  Matrix4 worldToCameraMatrix() const;
  Matrix4 cameraToWorldMatrix() const;
  Matrix4 projectionMatrix() const;
  // projectionMatrix() x worldToCameraMatrix(): world to GL clip space.
  Matrix4 worldToClipMatrix() const;

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // From the near plane through the point; perspective rays spread from the eye, orthographic
  // ones run along the forward axis.
  Ray ScreenPointToRay(const Vector3& screen) const;
  Ray ViewportPointToRay(const Vector3& viewport) const;

  // Draws this camera now with RenderSystem::Main()'s device, also when it is disabled. False
  // when there is no device or nothing could be drawn into.
  bool Render();

  void OnEnable() override;
  void OnDisable() override;

 private:
  // A viewport point at view distance z in the camera's own space (x right, y up, z forward).
  Vector3 ViewportToCameraSpace(const Vector3& viewport, Vector3* farPoint = nullptr) const;
};

}  // namespace engine
