#include "engine/core/math.h"

#include <glm/gtc/matrix_access.hpp>

namespace engine {

Color Lerp(const Color& a, const Color& b, float t) {
  t = mathf::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace mathf {

float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float Repeat360(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0) r += 360.0f;
  return r >= 360.0f ? 0.0f : r;
}

float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

float DeltaAngle(float from, float to) {
  float d = Repeat(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  // Critically damped spring, the usual closed-form approximation.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float expo = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTarget = target;
  float maxChange = maxSpeed * smoothTime;
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * expo;
  float output = target + (change + temp) * expo;
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    velocity = deltaTime > 0 ? (output - originalTarget) / deltaTime : 0.0f;
  }
  return output;
}

bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}

}  // namespace mathf

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * mathf::Clamp01(t); }

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
  Vector3 d = target - current;
  float len = glm::length(d);
  if (len <= maxDistance || len == 0.0f) return target;
  return current + d / len * maxDistance;
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  return glm::angleAxis(degrees * mathf::Deg2Rad, glm::normalize(axis));
}

Quaternion EulerToQuaternion(const Vector3& d) {
  return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

Vector3 QuaternionToEuler(const Quaternion& q) {
  // R = Ry(yaw) * Rx(pitch) * Rz(roll); m[col][row] in glm.
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  auto at = [&](int row, int col) { return m[col][row]; };
  float sinPitch = mathf::Clamp(-at(1, 2), -1.0f, 1.0f);
  float pitch = std::asin(sinPitch);
  float yaw, roll;
  if (std::fabs(sinPitch) < 0.9999f) {
    yaw = std::atan2(at(0, 2), at(2, 2));
    roll = std::atan2(at(1, 0), at(1, 1));
  } else {
    // Looking straight up or down: roll and yaw turn about the same axis, so put it all in yaw.
    yaw = std::atan2(-at(2, 0), at(0, 0));
    roll = 0.0f;
  }
  return {mathf::Repeat360(pitch * mathf::Rad2Deg), mathf::Repeat360(yaw * mathf::Rad2Deg),
          mathf::Repeat360(roll * mathf::Rad2Deg)};
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return glm::slerp(a, b, mathf::Clamp01(t));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = glm::normalize(forward);
  if (!std::isfinite(f.x)) return Quaternion(1, 0, 0, 0);
  Vector3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) r = glm::cross(Vector3(0, 0, 1) == f ? Vector3(0, 1, 0) : Vector3(1, 0, 0), f);
  r = glm::normalize(r);
  Vector3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: right, up, forward
  return glm::normalize(glm::quat_cast(m));
}

float Angle(const Quaternion& a, const Quaternion& b) {
  float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return 2.0f * std::acos(d) * mathf::Rad2Deg;
}

float Angle(const Vector3& a, const Vector3& b) {
  float denom = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (denom < 1e-15f) return 0.0f;
  return std::acos(mathf::Clamp(glm::dot(a, b) / denom, -1.0f, 1.0f)) * mathf::Rad2Deg;
}

float SignedAngle(const Vector3& a, const Vector3& b, const Vector3& axis) {
  float angle = Angle(a, b);
  return glm::dot(axis, glm::cross(a, b)) < 0 ? -angle : angle;
}

}  // namespace engine
