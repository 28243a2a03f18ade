#pragma once

#include <vector>

#include "engine/core/math.h"

namespace kiru {

enum class PathType { Linear, CatmullRom };

// A route through waypoints, measured so that it can be travelled at constant speed. Waypoints may repeat.
class Path {
 public:
  Path() = default;
  Path(const std::vector<Vec3>& waypoints, PathType type);  // needs at least one waypoint

  // The point `fraction` of the length along the route; fractions outside 0..1 give its ends.
  Vec3 At(float fraction) const;
  float FractionOf(size_t waypoint) const;

 private:
  struct Corner {
    Vec3 point;
    float distance;  // from the start
  };

  void AddCorner(Vec3 point);

  std::vector<Corner> corners_;
  size_t cornersPerLeg_ = 1;
};

}  // namespace kiru
