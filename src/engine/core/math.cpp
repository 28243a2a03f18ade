/*
 * Wraps angles, steps damped springs and computes rectangle bounds.
 */
#include "engine/core/math.h"

namespace kiru {
namespace {

template <class T>
T DampedStep(T current, T target, T& velocity, float smoothSeconds, float deltaSeconds) {
  const float stiffness = 2 / std::max(smoothSeconds, 1e-4f);
  const float decay = std::exp(-stiffness * deltaSeconds);
  const T offset = current - target;
  // This is the spring's exact solution over the step rather than a sum of small ones, so a long
  // frame does not make it blow up.
  const T push = (velocity + stiffness * offset) * deltaSeconds;
  const T nextOffset = (offset + push) * decay;
  // A negative dot product means the step passed the target, so it lands there and stops.
  if (glm::dot(offset, nextOffset) < 0) {
    velocity = T{};
    return target;
  }
  velocity = (velocity - stiffness * push) * decay;
  return target + nextOffset;
}

}  // namespace

float WrapDegrees(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  // A tiny negative angle such as -1e-9 rounds to exactly 360 in the line above and must become 0.
  return wrapped < 360 ? wrapped : 0;
}

float DeltaDegrees(float from, float to) {
  const float turn = WrapDegrees(to - from);
  // From 10 to 350 the wrapped turn is 340, which becomes -20.
  return turn > 180 ? turn - 360 : turn;
}

Vec2 Rotated(Vec2 vector, float degrees) {
  const float cos = std::cos(Radians(degrees)), sin = std::sin(Radians(degrees));
  return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds) {
  return DampedStep(current, target, velocity, smoothSeconds, deltaSeconds);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float deltaSeconds) {
  return DampedStep(current, target, velocity, smoothSeconds, deltaSeconds);
}

Rect Rect::Union(const Rect& other) const {
  if (IsEmpty()) return other;
  if (other.IsEmpty()) return *this;
  return {glm::min(min, other.min), glm::max(max, other.max)};
}

Rect Rect::Transformed(const Mat4& matrix) const {
  const Vec2 half = Size() / 2.0f;
  // Absolute values give the farthest reach of the corners on each axis: a 4 by 2 box turned by 90
  // degrees reaches (1, 2) from its centre.
  const Vec2 reach = glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y;
  const Vec2 center = TransformPoint(matrix, Vec3(Center(), 0));
  return {center - reach, center + reach};
}

}  // namespace kiru
