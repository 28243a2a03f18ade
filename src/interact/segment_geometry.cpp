/*
 * Plane geometry for segments, rays and polygons. The sign of a cross product tells on which side
 * of a line a point lies, and the ratio of two tells how far along a line a crossing is. An empty
 * optional means that there is no such point.
 */
#include "interact/segment_geometry.h"

namespace kiru::KiruInteractUtils {
namespace {

Rect BoxRound(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }

// Whether a and b lie strictly on opposite sides of the line.
bool Straddles(Vec2 a, Vec2 b, Vec2 lineStart, Vec2 lineEnd) {
  const Vec2 line = lineEnd - lineStart;
  // Products of opposite signs are negative: sides 2 and -3 give -6. An end on the line itself
  // gives 0 and does not count.
  return Cross(a - lineStart, line) * Cross(b - lineStart, line) < 0;
}

bool StraddlesInXZ(Vec3 a, Vec3 b, Vec3 lineStart, Vec3 lineEnd) {
  const auto side = [&](Vec3 point) { return glm::cross(lineEnd - lineStart, point - lineStart).y >= 0; };
  return side(a) != side(b);
}

}  // namespace

bool IsRectCross(Vec2 st1, Vec2 end1, Vec2 st2, Vec2 end2) {
  return BoxRound(st1, end1).Overlaps(BoxRound(st2, end2));
}

bool IsLineSegmentCross(Vec2 st1, Vec2 end1, Vec2 st2, Vec2 end2) {
  return Straddles(st1, end1, st2, end2) || Straddles(st2, end2, st1, end1);
}

std::optional<Vec2> GetCrossPoint(Vec2 st1, Vec2 end1, Vec2 st2, Vec2 end2) {
  // Parallel lines fail the second test, since both ends of one lie on the same side of the other,
  // so the division below never has a zero divisor for them.
  if (!IsRectCross(st1, end1, st2, end2) || !IsLineSegmentCross(st1, end1, st2, end2)) return std::nullopt;
  const Vec2 first = end1 - st1, second = end2 - st2;
  return st2 + second * (Cross(st1 - st2, first) / Cross(second, first));
}

std::optional<Vec2> RayCrossing(Vec2 origin, Vec2 direction, const Segment& segment) {
  const Vec2 along = segment.end - segment.start, toStart = segment.start - origin;
  const float turn = Cross(direction, along);
  if (turn == 0) return std::nullopt;
  // From (0, 0) along (1, 0) to a segment from (2, -1) to (2, 1), onRay is 2 and onSegment 0.5, so
  // they meet at (2, 0).
  const float onRay = Cross(toStart, along) / turn, onSegment = Cross(toStart, direction) / turn;
  if (onRay < 0 || onSegment < 0 || onSegment > 1) return std::nullopt;
  return origin + direction * onRay;
}

std::optional<Vec2> LastPointInside(Vec2 from, Vec2 to, std::span<const Vec2> vertices) {
  float enters = 0, leaves = 1;
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vec2 edge = vertices[(i + 1) % vertices.size()] - vertices[i];
    // The inside is left of each edge, where depth is positive. An edge crossed inwards can only
    // delay the entry, and one crossed outwards can only bring the exit forward: depth 1 and
    // inwards -4 leave at 0.25 of the way.
    const float depth = Cross(edge, from - vertices[i]), inwards = Cross(edge, to - from);
    if (inwards > 0) enters = std::max(enters, -depth / inwards);
    if (inwards < 0) leaves = std::min(leaves, -depth / inwards);
    if (inwards == 0 && depth < 0) return std::nullopt;
  }
  if (enters >= leaves) return std::nullopt;
  return Lerp(from, to, leaves);
}

bool IsPointInPolygon(Vec2 point, std::span<const Vec2> vertices) {
  if (vertices.size() < 3) return false;
  bool inside = false;
  Vec2 previous = vertices.back();
  for (const Vec2 vertex : vertices) {
    // Counts the edges that pass below the point; an odd number means inside. Only one of the two
    // comparisons could include a shared vertex, so none is counted twice, and an upright edge
    // never reaches the division.
    if ((vertex.x < point.x) != (previous.x < point.x)) {
      inside ^= Lerp(vertex.y, previous.y, (point.x - vertex.x) / (previous.x - vertex.x)) < point.y;
    }
    previous = vertex;
  }
  return inside;
}

bool IsIntersection(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  return StraddlesInXZ(a, b, c, d) && StraddlesInXZ(c, d, a, b);
}

LineDistance DistanceFromPoint2Line(Vec3 p, Vec3 p1, Vec3 p2) {
  const Vec3 towardsP1 = Normalized(p1 - p2);
  const float along = glm::dot(p - p2, towardsP1);
  // The distance is to the endless line, but the point stops at p1. With p2 at the origin, p1 at
  // (4, 0, 0) and p at (5, 3, 0), they are 3 and (4, 0, 0).
  return {Distance(p, p2 + towardsP1 * along), p2 + towardsP1 * std::min(along, Distance(p1, p2))};
}

}  // namespace kiru::KiruInteractUtils
