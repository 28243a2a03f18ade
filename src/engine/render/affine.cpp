/*
 * Builds, inverts and bounds flat transforms.
 */
#include "engine/render/affine.h"

#include <cmath>

namespace kiru {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(Radians(degrees));
  const float sin = std::sin(Radians(degrees));
  return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
  Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {0, 0}};
  // Needs the inverted axes set first, since Direction reads them; the old origin then maps back
  // to zero.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 center = *this * rect.Center();
  // Absolute values make both axes add to the extent: a 2 by 2 square turned 45 degrees gets half
  // sides of about 1.41.
  const Vec2 half = (glm::abs(x * rect.Size().x) + glm::abs(y * rect.Size().y)) * 0.5f;
  return {center - half, center + half};
}

}  // namespace kiru
