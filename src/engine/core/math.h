#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

// A colour with float channels in 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  // From 8-bit channels, as the game's colour tables give them.
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
};

Color Lerp(const Color& a, const Color& b, float t);

// Small numeric helpers in the game's units (degrees at every interface).
namespace mathf {
constexpr float Pi = 3.14159265358979323846f;
constexpr float Deg2Rad = Pi / 180.0f;
constexpr float Rad2Deg = 180.0f / Pi;

constexpr float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
// Interpolation with the fraction clamped to 0..1.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
float InverseLerp(float a, float b, float v);
float MoveTowards(float current, float target, float maxDelta);
// Shortest signed difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float a, float b, float t);
// An angle in degrees brought into [0, 360).
float Repeat360(float degrees);
float Repeat(float t, float length);
float PingPong(float t, float length);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITY);
bool Approximately(float a, float b);
}  // namespace mathf

Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);

// Rotations from Euler angles in degrees, applied roll (z), then pitch (x), then yaw (y).
Quaternion EulerToQuaternion(const Vector3& degrees);
// The Euler angles of a rotation, each in [0, 360).
Vector3 QuaternionToEuler(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Spherical interpolation with the fraction clamped to 0..1.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));
float Angle(const Quaternion& a, const Quaternion& b);
// Unsigned angle in degrees between two vectors.
float Angle(const Vector3& a, const Vector3& b);
// Angle from a to b around axis, negative when clockwise seen along the axis.
float SignedAngle(const Vector3& a, const Vector3& b, const Vector3& axis);

}  // namespace engine
