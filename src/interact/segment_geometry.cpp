#include "interact/segment_geometry.h"

namespace kiru::KiruInteractUtils {
namespace {

Rect BoxRound(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }

// Whether a and b lie strictly on opposite sides of the line.
bool Straddles(Vec2 a, Vec2 b, Vec2 lineStart, Vec2 lineEnd) {
  const Vec2 line = lineEnd - lineStart;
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
  if (!IsRectCross(st1, end1, st2, end2) || !IsLineSegmentCross(st1, end1, st2, end2)) return std::nullopt;
  const Vec2 first = end1 - st1, second = end2 - st2;
  return st2 + second * (Cross(st1 - st2, first) / Cross(second, first));
}

bool IsPointInPolygon(Vec2 point, std::span<const Vec2> vertices) {
  if (vertices.size() < 3) return false;
  bool inside = false;
  Vec2 previous = vertices.back();
  for (const Vec2 vertex : vertices) {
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
  return {Distance(p, p2 + towardsP1 * along), p2 + towardsP1 * std::min(along, Distance(p1, p2))};
}

}  // namespace kiru::KiruInteractUtils
