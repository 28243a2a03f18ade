#pragma once

#include "engine/core/routine.h"
#include "engine/scene/node.h"

namespace kiru {

// How everything falls: it slides sideways at a steady speed while it drops to `target` (in the world), and
// bounces once. `onFirstTouch` runs when it first reaches the ground. Stopping the routine leaves the node
// where it is, and the routine ends by itself when the node is destroyed.
Routine FallAndBounceRoutine(Ref<Node> node, Vec2 target, Action onFirstTouch = {});

}  // namespace kiru
