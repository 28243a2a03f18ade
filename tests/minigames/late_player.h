#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

#include "drive/target.h"
#include "engine/core/random.h"

namespace kiru {

// A small child, as a test plays one: it sees what to do, acts a little late, and its finger lands a little
// off. Each game's test decides what "seeing" means; this only holds the child's slowness and its aim.
class LatePlayer {
 public:
  static constexpr float kReactionSeconds = 0.3f;
  static constexpr float kAimError = 40;  // Pixels, in a random direction.

  explicit LatePlayer(uint64_t seed) : dice_(seed) {}

  // Where the finger lands when it aims at `target`.
  Pixel Aim(Pixel target) {
    const float angle = dice_.Range(0.0f, 2 * std::numbers::pi_v<float>);
    return {target.x + kAimError * std::cos(angle), target.y + kAimError * std::sin(angle)};
  }

 private:
  RandomSource dice_;
};

}  // namespace kiru
