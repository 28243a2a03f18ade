#pragma once

#include "engine/anim/tween.h"
#include "engine/core/ordered_map.h"
#include "engine/core/routine.h"
#include "engine/scene/node.h"
#include "framework/events/kiru_index.h"

namespace kiru {

// The routines by which a holder moves units about, one for each unit. A unit that is picked up stops where
// it is, even when it has passed to another holder by then.
class UnitMotions : public Object {
 public:
  // Replaces the unit's earlier motion.
  void Start(KiruIndex unit, Routine motion);
  void Stop(KiruIndex unit);
  // Has the unit let go of what it rests on, as at the start of a drag, while its motion goes on.
  void Release(KiruIndex unit);

 private:
  void SetUp() override;

  OrderedMap<KiruIndex, RoutineHandle> running_;
};

// Waits for the tween, and kills it when stopped.
Routine FollowRoutine(Tween tween);

// A curve from where the node stands, over `top`, to `landing`; all in the world.
struct Leap {
  Vec3 top, landing;
  float seconds;
  Ease ease;
};
Routine LeapRoutine(Ref<Node> node, Leap leap, Action atTop);

// Runs `reorder` with the node at `destination`, so that a unit on its way is already drawn as it will be
// there.
void ReorderAsIfAt(Node& node, Vec2 destination, const Action& reorder);

}  // namespace kiru
