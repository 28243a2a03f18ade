#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// The world has x to the right, y up and z away from the viewer. Angles are degrees, anticlockwise.
namespace kiru {

// All start at zero. A Vec3 converts to a Vec2; the way back is Vec3(xy, z).
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kPixelsPerUnit = 100;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// t is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

// The same angle within [0, 360).
float WrapDegrees(float degrees);
// The shortest turn between two angles, within (-180, 180].
float DeltaDegrees(float from, float to);

template <class Vector>
float Length(const Vector& vector) {
  return glm::length(vector);
}
template <class Vector>
float Distance(const Vector& a, const Vector& b) {
  return glm::distance(a, b);
}
// Zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
  const float length = Length(vector);
  return length > 1e-5f ? vector / length : Vector{};
}
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 Rotated(Vec2 vector, float degrees);

// One step of a critically damped spring that needs about smoothSeconds to arrive and never overshoots.
// The caller keeps velocity between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float deltaSeconds);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return matrix * Vec4(point, 1); }

// Straight (not premultiplied) sRGB, each channel from 0 to 1. White by default.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  bool operator==(const Color&) const = default;
  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr Color operator*(Color x, float f) { return {x.r * f, x.g * f, x.b * f, x.a * f}; }
};

struct Rect {
  Vec2 min, max;

  static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
  // An empty rectangle adds nothing.
  Rect Union(const Rect& other) const;
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  // The upright box round the transformed corners.
  Rect Transformed(const Mat4& matrix) const;

  bool operator==(const Rect&) const = default;
};

}  // namespace kiru
