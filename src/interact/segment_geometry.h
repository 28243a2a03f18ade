#pragma once

#include <optional>
#include <span>

#include "engine/core/math.h"

namespace kiru::KiruInteractUtils {

// Whether the boxes round two segments overlap or touch.
bool IsRectCross(Vec2 st1, Vec2 end1, Vec2 st2, Vec2 end2);
// Whether EITHER segment has its ends strictly on both sides of the other's line. So a segment that merely
// ends on the other counts, which probes clamped to a line's end rely on.
bool IsLineSegmentCross(Vec2 st1, Vec2 end1, Vec2 st2, Vec2 end2);
// Where the two lines meet, when both of the above hold.
std::optional<Vec2> GetCrossPoint(Vec2 st1, Vec2 end1, Vec2 st2, Vec2 end2);

struct Segment {
  Vec2 start, end;
  Vec2 Direction() const { return Normalized(end - start); }
};
// Where a ray meets the segment. One that runs alongside it never does.
std::optional<Vec2> RayCrossing(Vec2 origin, Vec2 direction, const Segment& segment);
// The last point on the way from `from` to `to` that is inside a convex, anticlockwise polygon. None when the
// way misses the polygon, or touches it in one point only.
std::optional<Vec2> LastPointInside(Vec2 from, Vec2 to, std::span<const Vec2> vertices);

bool IsPointInPolygon(Vec2 point, std::span<const Vec2> vertices);
// Whether ab and cd cross in the x-z plane.
bool IsIntersection(Vec3 a, Vec3 b, Vec3 c, Vec3 d);

struct LineDistance {
  float distance;
  Vec3 crossPoint;  // The foot of the perpendicular, but no further from p2 than p1 is.
};
LineDistance DistanceFromPoint2Line(Vec3 p, Vec3 p1, Vec3 p2);

}  // namespace kiru::KiruInteractUtils
