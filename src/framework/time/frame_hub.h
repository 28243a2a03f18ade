#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"

namespace kiru {

// Time for objects that are not scripts: `Hub().OnUpdate.Add(this, &Carousel::Tick)`.
class FrameHub : public Object {
 public:
  // Raised once a frame, before routines step. Changes made during a frame's raise count from the next.
  Signal<> OnUpdate;
  Signal<> OnDestroyEvent;

  float RealTime() const { return realTime; }
  float RealDeltaTime() const { return realDeltaTime; }

  // For a routine that must outlive whoever starts it, and so must not use `this` after a wait.
  // Otherwise use StartRoutine(*this, ...), which ends with its owner.
  RoutineHandle StartRoutine(Routine routine);
  // Only those that were started on the hub.
  void StopAllRoutines();

  // One slot for all callers: every firing runs the action that was stored last.
  void Invoke(Action action, float seconds);

 private:
  class Ticker;

  void SetUp() override;
  void OnDestroy() override;
  void Tick();
  Routine InvokeHandle(float seconds);

  float realTime = 0;
  float realDeltaTime = 0;
  Action InvokeHandler;
};

FrameHub& Hub();

}  // namespace kiru
