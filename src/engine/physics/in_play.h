#pragma once

#include "engine/core/active_list.h"

namespace kiru {

class Body;
class Collider;

// The physics components that are enabled on active nodes: `Global<InPlay>()`. Private to this folder.
struct InPlay {
  ActiveList<Collider> colliders;
  // The few of them that are solid or triggers, apart from those that bodies bring along.
  ActiveList<Collider> obstacles;
  ActiveList<Body> bodies;
};

}  // namespace kiru
