#pragma once

#include <cmath>

#include "drive/target.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace kiru {

// How the scripted four-year-old plays: it sees late, and its finger lands a little beside where it meant.
struct ClumsyChild {
  static constexpr float kReactionSeconds = 0.3f;
  static constexpr float kAimErrorPixels = 40;

  explicit ClumsyChild(uint64_t seed) : random(seed) {}

  // The point aimed at, moved kAimErrorPixels in a direction of chance.
  Pixel Off(Pixel aim) {
    const float angle = random.Range(0.0f, 2 * kPi);
    return {aim.x + kAimErrorPixels * std::cos(angle), aim.y + kAimErrorPixels * std::sin(angle)};
  }

  RandomSource random;
};

}  // namespace kiru
