#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace kiru {

// Something that can be waited for.
class IDone {
 public:
  virtual ~IDone() = default;
  virtual bool IsDone() const = 0;
};

// Something that is waited for by running its routine.
class IRoutine : public IDone {
 public:
  virtual Routine GetRountine() = 0;
};

namespace RoutineUtils {

// Runs an IRoutine's routine, or waits frame by frame until an IDone is done or gone.
Routine AsRoutine(Ref<IDone> done);
RoutineHandle StartRoutine(Object& host, Ref<IDone> done);
// Ends at its first step.
Routine CreateEmptyRoutine();

}  // namespace RoutineUtils

// Checked once a frame, the first time at once, and over at the check that counts the frames down to none:
// it resumes its routine frames - 1 frames later, in the same frame for 0 or 1.
Routine WaitForFrames(int framesToWait);

// A host for routines that belong to the whole run.
class RoutineCenter : public Object {
 public:
  static RoutineHandle StartRoutineTask(Routine routine);
  static void StopRoutineTask(RoutineHandle routine) { routine.Stop(); }
  static void StopAllRoutineTask();
};

// A host for routines that belong to a scene: add it to a fresh node.
class RoutineProxy : public Component {};

}  // namespace kiru
