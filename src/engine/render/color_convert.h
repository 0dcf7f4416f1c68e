#pragma once

#include <algorithm>
#include <cstdint>

#include <glm/vec4.hpp>

#include "engine/platform/image.h"

namespace engine {

// Float colour channel (clamped to 0..1) to 8 bits, rounding to nearest as GL does on write.
inline std::uint8_t ToByte(float value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

inline Rgba8 ToRgba8(const glm::vec4& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

inline glm::vec4 ToVec4(Rgba8 c) {
  constexpr float kScale = 1.0f / 255.0f;
  return {c.r * kScale, c.g * kScale, c.b * kScale, c.a * kScale};
}

}  // namespace engine
