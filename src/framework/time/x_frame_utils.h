#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace kiru {

// Delayed calls in game time: `XFrameUtils::DelayCall(*this, Seconds{2}, [this] { NextRound(); })`.
// The wait runs on while the owner's node is switched off, unlike a script's own routines; the action is
// skipped if the owner has been destroyed.
class XFrameUtils : public Object {
 public:
  static RoutineHandle DelayCall(const Object& owner, Seconds delay, Action action);
  static RoutineHandle DelayCall(const Object& owner, Frames delay, Action action);
  static RoutineHandle DelayCall(const Object& owner, EndOfFrame delay, Action action);
};

}  // namespace kiru
