#pragma once

#include "engine/core/math.h"

namespace kiru {

// A flat transform: where the x axis, the y axis and the origin go.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0, 0};

  Affine() = default;
  Affine(Vec2 xAxis, Vec2 yAxis, Vec2 position) : x(xAxis), y(yAxis), origin(position) {}
  // What a node's matrix does to its xy plane, seen along z.
  Affine(const Mat4& m) : x(m[0][0], m[0][1]), y(m[1][0], m[1][1]), origin(m[3][0], m[3][1]) {}

  // Scales, turns anticlockwise, then moves.
  static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

  Vec2 Direction(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
  Vec2 operator*(Vec2 p) const {
    return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y};
  }
  // `inner` first, then this.
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.x), Direction(inner.y), *this * inner.origin};
  }
  bool operator==(const Affine&) const = default;

  float Determinant() const { return x.x * y.y - x.y * y.x; }
  // The inverse of a transform that flattens everything takes everything to the origin.
  Affine Inverse() const;
  // The upright box round the transformed `rect`.
  Rect Bounds(const Rect& rect) const;
};

}  // namespace kiru
