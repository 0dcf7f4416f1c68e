#include "engine/render/scene/projection.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace engine {

Matrix4 ViewMatrix(const Vector3& position, const Quaternion& rotation) {
  // The inverse of the camera's rigid placement: undo the translation, then the rotation.
  return glm::mat4_cast(glm::conjugate(glm::normalize(rotation))) * glm::translate(Matrix4(1.0f), -position);
}

Matrix4 PerspectiveProjection(float fieldOfView, float aspect, float nearClip, float farClip) {
  return glm::perspectiveLH_NO(fieldOfView * mathf::Deg2Rad, aspect, nearClip, farClip);
}

Matrix4 OrthographicProjection(float size, float aspect, float nearClip, float farClip) {
  return glm::orthoLH_NO(-size * aspect, size * aspect, -size, size, nearClip, farClip);
}

}  // namespace engine
