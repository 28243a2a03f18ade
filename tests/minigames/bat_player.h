#pragma once

#include <deque>
#include <functional>

#include "drive/driver.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace kiru {

class Node;

// A child's hand on the bat of a rally game, through the real touch path: it puts a finger on the bat and
// then follows what it sees of the ball, `lagSeconds` late and `aimOffPixels` off in a direction that changes
// now and then. `hold` turns the ball that it sees into where its finger goes.
class BatPlayer {
 public:
  using Hold = std::function<Vec2(Vec2 seenBall)>;

  BatPlayer(Driver& driver, Hold hold, float lagSeconds = 0, float aimOffPixels = 0, uint64_t seed = 1)
      : driver_(driver),
        hold_(std::move(hold)),
        lagSeconds_(lagSeconds),
        aimOffPixels_(aimOffPixels),
        dice_(seed) {}

  // Plays frame by frame until `done`, then lifts its finger. Gives up after `seconds`.
  void PlayUntil(const std::function<bool()>& done, float seconds = 900);

 private:
  Vec2 AimOff(const Node& seenLike);

  static constexpr int kFinger = 7;
  static constexpr float kNewAimSeconds = 1.5f;

  Driver& driver_;
  Hold hold_;
  float lagSeconds_;
  float aimOffPixels_;
  RandomSource dice_;
  std::deque<Vec2> seen_;
  Vec2 aimOff_{};
  int framesToNewAim_ = 0;
};

// How many seeds the late child plays in each game: a few, or as many as RALLY_SEEDS says for a longer look.
int LateChildSeeds();

}  // namespace kiru
