#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "minigames/game_test.h"

namespace kiru {

class UIVolleyball;

// Plays volleyball or tennis with one finger on the child's figure, as a child would: when a ball is sent
// over, it sees where the ball will come down, and after its reaction time it drags the figure there, at a
// child's speed and its aim so many pixels off.
struct RallyChild {
  float reactSeconds = 0;
  float aimOffPixels = 0;
  float dragPixelsPerSecond = 700;
  std::uint64_t seed = 1;
  // Runs from each ball to the far side of its court instead.
  bool flee = false;
  // Holds the figure where it stands, the finger down, and lets every ball come to it.
  bool still = false;
};

class RallyTest : public GameTest {
 protected:
  // The panel of the game being played, if any.
  Ref<UIVolleyball> Panel() const;
  // From the start of the game up to its result.
  Result PlayWith(const RallyChild& child);
  // The same, up to the first frame at which `stop` holds or the game has gone. The finger is lifted.
  void PlayUntil(const RallyChild& child, const std::function<bool()>& stop);

  int gameId = 0;
};

}  // namespace kiru
