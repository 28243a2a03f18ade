#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "interact/model/kiru_gesture.h"

namespace kiru {

class IKiruUnit;
class KiruDraggerDecorator;

// A drag that begins on a prop and goes on with a unit that the prop has just made, such as a plant pulled
// out of a bed. The finger's own record names the prop, so the new unit's dragger is led by a copy of it
// whose first collider is the dragger's own; the prop passes the finger's moves and its end on.
//
//   if (handOver.InProgress()) return;          // one at a time
//   handOver.Begin(gesture, CurScene().SpawnUnit(kFlower), KiruUnitCfg().unitName);
//   ...
//   handOver.Drag(gesture);                     // in the prop's own drag handlers, for its finger
//   handOver.End(gesture);
class DraggerHandOver {
 public:
  // Lends the finger to the unit, which should stand under it already. A unit that has no dragger cannot be
  // carried: that is reported for `giver`, the unit stays where it is, and nothing is handed over.
  void Begin(const KiruGesture& gesture, Ref<IKiruUnit> unit, std::string_view giver);
  // While the unit is carried: the finger moved.
  void Drag(const KiruGesture& gesture);
  // The finger is lifted: the unit is let go wherever it is, and the hand-over is over.
  void End(const KiruGesture& gesture);
  // Lets the unit be, wherever it is.
  void Forget();
  // A unit is being carried, and still stands.
  bool InProgress() const;

  Ref<IKiruUnit> CurCreateUnit;
  Ref<KiruDraggerDecorator> draggerUnit;
  Owned<KiruGesture> newGesture;
};

}  // namespace kiru
