#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace kiru {

class Body;
class Collider;

// The simulation of one scene. The nodes are the truth and this only mirrors them: before each step it is
// told everything that takes part, and it forgets whatever was not named again.
class World {
 public:
  struct Contact {
    Ref<Collider> first;
    Ref<Collider> second;
    bool isTrigger;
  };

  World();
  ~World();

  // A body, with the colliders on its node.
  void Include(Body& body);
  // A collider that only code moves.
  void Include(Collider& obstacle);
  // Whether a body has been included since the last step.
  bool HasBodies() const;

  // Moves the bodies' nodes, and appends the pairs that touch now and did not at the last step.
  void Step(float seconds, std::vector<Contact>& begun);

 private:
  class Mirror;
  std::unique_ptr<Mirror> mirror_;
};

}  // namespace kiru
