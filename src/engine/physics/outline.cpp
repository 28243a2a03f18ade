/*
 * Geometry of closed outlines, whose last corner joins the first. All but the point test rests on
 * the sign of Turn: an anticlockwise outline has a positive area, and Triangulate puts outlines
 * that way round before it cuts off ears.
 */
#include "engine/physics/outline.h"

#include <algorithm>

namespace kiru::outline {
namespace {

// Positive when a, b, c make a left turn.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

Triangle CornerAt(std::span<const Vec2> corners, std::size_t i) {
  const std::size_t count = corners.size();
  return {corners[(i + count - 1) % count], corners[i], corners[(i + 1) % count]};
}

// An ear is a corner of an anticlockwise outline that can be cut off without cutting anything else.
bool IsEar(std::span<const Vec2> corners, std::size_t i) {
  const auto [a, b, c] = CornerAt(corners, i);
  const auto isInTheWay = [a = a, b = b, c = c](Vec2 p) {
    // Compared by place, so a second corner at the same spot does not block the ear.
    return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
  };
  return Turn(a, b, c) >= 0 && std::ranges::none_of(corners, isInTheWay);
}

}  // namespace

bool Contains(std::span<const Vec2> corners, Vec2 point) {
  bool inside = false;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 a = corners[i];
    const Vec2 b = corners[(i + 1) % corners.size()];
    // Counting one end only keeps a corner level with the point from counting twice, and makes
    // sure b.y - a.y is not 0 below.
    const bool straddles = (a.y > point.y) != (b.y > point.y);
    if (straddles && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
  }
  return inside;
}

float SignedArea(std::span<const Vec2> corners) {
  float twice = 0;
  // A fan from the first corner: a square of side 2 gives 4 + 4, so an area of 4.
  for (std::size_t i = 2; i < corners.size(); ++i) twice += Turn(corners[0], corners[i - 1], corners[i]);
  return twice / 2;
}

bool IsConvex(std::span<const Vec2> corners) {
  const float winding = SignedArea(corners);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const auto [a, b, c] = CornerAt(corners, i);
    // The winding's sign lets clockwise outlines pass; straight corners give 0 and pass as well.
    if (Turn(a, b, c) * winding < 0) return false;
  }
  return true;
}

std::vector<Triangle> Triangulate(std::span<const Vec2> corners) {
  std::vector<Vec2> rest(corners.begin(), corners.end());
  if (SignedArea(rest) < 0) std::ranges::reverse(rest);

  std::vector<Triangle> triangles;
  for (std::size_t i = 0; rest.size() >= 3 && i < rest.size();) {
    if (!IsEar(rest, i)) {
      ++i;
      continue;
    }
    triangles.push_back(CornerAt(rest, i));
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
    // A cut can turn the neighbours into ears, so the search starts over. Five corners can give
    // three triangles; a pass that finds no ear ends the loop.
    i = 0;
  }
  return triangles;
}

}  // namespace kiru::outline
