/*
 * Finds where a vertical line through a given origin meets an edge, with an end of the edge as the
 * fallback.
 */
#include "holders/landing_line.h"

#include <algorithm>

#include "interact/segment_geometry.h"

namespace kiru {
namespace {
constexpr float kReach = 100;
}  // namespace

Vec2 LandingLine::PointFor(Vec2 origin) const {
  // On an edge from x 2 to 6, an origin at x 9 is clamped to 6. If the probe, 100 up and down,
  // finds no crossing, `end` is the answer.
  const float x = std::min(std::max(origin.x, start.x), end.x);
  const Vec2 nearerEnd = std::abs(x - end.x) <= std::abs(x - start.x) ? end : start;
  return KiruInteractUtils::GetCrossPoint({x, origin.y + kReach}, {x, origin.y - kReach}, start, end)
      .value_or(nearerEnd);
}

}  // namespace kiru
