/*
 * Flattens a route into corners that carry their distance from the start. A curved leg becomes a
 * row of short straight pieces. Each leg adds the same number of corners, which FractionOf relies
 * on to find a waypoint.
 */
#include "engine/anim/path.h"

#include <algorithm>

namespace kiru {
namespace {

constexpr size_t kCornersPerCurve = 24;

// The curve from `b` to `c`, which arrives from `a` and leaves for `d`.
Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
  // Gives `b` at t = 0 and `c` at t = 1.
  return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

}  // namespace

Path::Path(const std::vector<Vec3>& waypoints, PathType type)
    : cornersPerLeg_(type == PathType::Linear ? 1 : kCornersPerCurve) {
  corners_.push_back({waypoints.at(0), 0});
  const size_t last = waypoints.size() - 1;
  corners_.reserve(last * cornersPerLeg_ + 1);
  for (size_t leg = 0; leg < last; ++leg) {
    const Vec3 from = waypoints[leg];
    const Vec3 to = waypoints[leg + 1];
    const Vec3 before = leg > 0 ? waypoints[leg - 1] : from;
    const Vec3 after = leg + 1 < last ? waypoints[leg + 2] : to;
    for (size_t i = 1; i < cornersPerLeg_; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(cornersPerLeg_);
      // Between equal waypoints the curve could still swing out and back, so the route rests there
      // instead.
      AddCorner(from == to ? from : CatmullRom(before, from, to, after, t));
    }
    AddCorner(to);
  }
}

void Path::AddCorner(Vec3 point) {
  const Corner previous = corners_.back();
  corners_.push_back({point, previous.distance + glm::distance(previous.point, point)});
}

Vec3 Path::At(float fraction) const {
  const float distance = std::max(fraction, 0.f) * corners_.back().distance;
  // `distance` is at least 0, so the first corner is never the answer and `next[-1]` exists.
  // Repeated corners are passed over, so the divisor below is above 0.
  const auto next = std::ranges::upper_bound(corners_, distance, {}, &Corner::distance);
  if (next == corners_.end()) return corners_.back().point;
  const Corner& previous = next[-1];
  return glm::mix(previous.point, next->point,
                  (distance - previous.distance) / (next->distance - previous.distance));
}

float Path::FractionOf(size_t waypoint) const {
  const float length = corners_.back().distance;
  // On a curved route waypoint 2 is corner 48.
  return length > 0 ? corners_.at(waypoint * cornersPerLeg_).distance / length : 0;
}

}  // namespace kiru
