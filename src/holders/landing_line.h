#pragma once

#include "engine/core/math.h"

namespace kiru {

// An edge that things come to rest on, in the world, from left to right.
struct LandingLine {
  // Straight above or below `origin`; beside the line, its nearer end.
  Vec2 PointFor(Vec2 origin) const;

  Vec2 start{0};
  Vec2 end{0};
};

}  // namespace kiru
