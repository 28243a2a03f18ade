#pragma once

#include "engine/anim/tween.h"

namespace kiru {

class Node;

// The gentle bob of what rides on a float: from where it stands up 0.15, down to 0.1 above its start, and
// back, once each pass, for ever. A pause after each pass keeps neighbours out of step.
struct FloatMotion {
  static constexpr float ANIM_DURATION = 2.5f;
  static constexpr float kRise = 0.15f;
  static constexpr float kSettle = 0.1f;

  // Around the node's local position `from`; it may be started later with `delay`.
  static Tween Start(Ref<Node> node, Vec3 from, float pause = 0, float delay = 0);
};

}  // namespace kiru
