#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/routine.h"
#include "engine/scene/node.h"

namespace kiru {

// How far a fall has come, for a unit that keeps it.
struct FallProgress {
  // The step of the fall: 0 not started, 1 falling, 2 landed, 3 bouncing up, 4 at the top, 5 falling back,
  // 6 waiting for the sideways slide, 7 over.
  int routineProcess = 0;
  // The tweens of the fall that still run.
  std::vector<Tween> AnimTweeners;

  // Ends the tweens where they stand.
  void KillTweens();
};

// How everything falls: it slides sideways at a steady speed while it drops to `target` (in the world), and
// bounces once. `onFirstTouch` runs when it first reaches the ground. Stopping the routine leaves the node
// where it is, and the routine ends by itself when the node is destroyed. `progress`, when given, follows the
// steps and outlives the routine.
Routine FallAndBounceRoutine(Ref<Node> node, Vec2 target, Action onFirstTouch = {},
                             FallProgress* progress = nullptr);

}  // namespace kiru
