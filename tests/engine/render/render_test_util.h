#pragma once

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/mat4x4.hpp>

#include "engine/platform/image.h"

namespace engine::test {

// A camera at the origin looking along +z (x right, y up), orthographic with the given half
// height and width: world (x, y) maps onto the target, top-left corner at (-halfWidth, halfHeight).
inline glm::mat4 OrthoCamera(float halfWidth, float halfHeight, float near = 0.0f, float far = 10.0f) {
  // GL cameras look along -z; flipping z turns the game's +z-forward view into that.
  return glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, near, far) * glm::scale(glm::mat4(1), {1, 1, -1});
}

inline glm::mat4 PerspectiveCamera(float fovYDegrees, float aspect) {
  return glm::perspective(glm::radians(fovYDegrees), aspect, 0.1f, 100.0f) * glm::scale(glm::mat4(1), {1, 1, -1});
}

// The model matrix of a quad of QuadMesh() centred at (x, y, z), w x h, turned by `degrees` about z.
inline glm::mat4 QuadAt(float x, float y, float z, float w, float h, float degrees = 0.0f) {
  glm::mat4 m = glm::translate(glm::mat4(1), {x, y, z});
  m = glm::rotate(m, glm::radians(degrees), {0, 0, 1});
  return glm::scale(m, {w, h, 1});
}

// A 2 x 2 picture: red top-left, green top-right, blue bottom-left, white bottom-right.
inline Image FourColors() {
  Image image(2, 2);
  image.Set(0, 0, {255, 0, 0, 255});
  image.Set(1, 0, {0, 255, 0, 255});
  image.Set(0, 1, {0, 0, 255, 255});
  image.Set(1, 1, {255, 255, 255, 255});
  return image;
}

inline constexpr Rgba8 kRed{255, 0, 0, 255};
inline constexpr Rgba8 kGreen{0, 255, 0, 255};
inline constexpr Rgba8 kBlue{0, 0, 255, 255};
inline constexpr Rgba8 kWhite{255, 255, 255, 255};
inline constexpr Rgba8 kClear{0, 0, 0, 0};

}  // namespace engine::test
