#include "engine/render/scene/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/scene/enabled_list.h"
#include "engine/render/scene/projection.h"
#include "engine/render/scene/render_system.h"

namespace engine {
namespace {
constexpr float kMinPerspectiveNear = 0.01f;
constexpr float kMinDepthRange = 0.001f;
}  // namespace

Camera* Camera::main() {
  for (Camera* camera : allCameras()) {
    if (camera->gameObject()->CompareTag("MainCamera")) return camera;
  }
  return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return EnabledList<Camera>::All(); }

void Camera::OnEnable() { EnabledList<Camera>::Add(this); }

void Camera::OnDisable() { EnabledList<Camera>::Remove(this); }

Vector2 Camera::targetSize() const {
  if (targetTexture) return {static_cast<float>(targetTexture->width()), static_cast<float>(targetTexture->height())};
  glm::ivec2 screen = RenderSystem::Main().ScreenSize();
  return {static_cast<float>(screen.x), static_cast<float>(screen.y)};
}

ScreenRect Camera::pixelRect() const {
  Vector2 size = targetSize();
  // Edges are rounded, not the width, so neighbouring rects meet without a gap.
  float left = std::round(mathf::Clamp01(rect.x) * size.x);
  float bottom = std::round(mathf::Clamp01(rect.y) * size.y);
  float right = std::round(mathf::Clamp01(rect.x + rect.width) * size.x);
  float top = std::round(mathf::Clamp01(rect.y + rect.height) * size.y);
  return {left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
}

float Camera::aspect() const {
  ScreenRect r = pixelRect();
  return r.width > 0 && r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4 Camera::worldToCameraMatrix() const {
  return ViewMatrix(transform()->position(), transform()->rotation());
}

Matrix4 Camera::cameraToWorldMatrix() const { return glm::inverse(worldToCameraMatrix()); }

Matrix4 Camera::projectionMatrix() const {
  if (orthographic) {
    float farClip = std::max(farClipPlane, nearClipPlane + kMinDepthRange);
    return OrthographicProjection(orthographicSize, aspect(), nearClipPlane, farClip);
  }
  float nearClip = std::max(nearClipPlane, kMinPerspectiveNear);
  float farClip = std::max(farClipPlane, nearClip + kMinDepthRange);
  return PerspectiveProjection(fieldOfView, aspect(), nearClip, farClip);
}

Matrix4 Camera::worldToClipMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  Vector4 view = worldToCameraMatrix() * Vector4(world, 1.0f);
  Vector4 clip = projectionMatrix() * view;
  // A point in the eye's plane has no projection; report the centre rather than infinities.
  if (std::abs(clip.w) < 1e-12f) return {0.5f, 0.5f, view.z};
  return {(clip.x / clip.w + 1.0f) * 0.5f, (clip.y / clip.w + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  ScreenRect r = pixelRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  ScreenRect r = pixelRect();
  return {r.width > 0 ? (screen.x - r.x) / r.width : 0.0f, r.height > 0 ? (screen.y - r.y) / r.height : 0.0f,
          screen.z};
}

Vector3 Camera::ViewportToCameraSpace(const Vector3& viewport, Vector3* farPoint) const {
  // The points of the viewport position on the near and far planes, both on the same line of
  // sight; the wanted point is where that line reaches view distance z.
  Matrix4 inverse = glm::inverse(projectionMatrix());
  Vector2 ndc(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f);
  Vector4 nearH = inverse * Vector4(ndc, -1.0f, 1.0f);
  Vector4 farH = inverse * Vector4(ndc, 1.0f, 1.0f);
  Vector3 nearP = Vector3(nearH) / nearH.w;
  Vector3 farP = Vector3(farH) / farH.w;
  if (farPoint) *farPoint = farP;
  float t = (viewport.z - nearP.z) / (farP.z - nearP.z);
  return nearP + (farP - nearP) * t;
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  return Vector3(cameraToWorldMatrix() * Vector4(ViewportToCameraSpace(viewport), 1.0f));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  float nearClip = orthographic ? nearClipPlane : std::max(nearClipPlane, kMinPerspectiveNear);
  Vector3 farP;
  Vector3 nearP = ViewportToCameraSpace({viewport.x, viewport.y, nearClip}, &farP);
  Matrix4 toWorld = cameraToWorldMatrix();
  Vector3 origin = Vector3(toWorld * Vector4(nearP, 1.0f));
  Vector3 direction = glm::normalize(Vector3(toWorld * Vector4(farP - nearP, 0.0f)));
  return {origin, direction};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

bool Camera::Render() { return RenderSystem::Main().RenderCamera(*this); }

}  // namespace engine
