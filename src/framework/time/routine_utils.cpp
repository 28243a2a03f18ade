#include "framework/time/routine_utils.h"

#include "engine/core/global.h"

namespace kiru {

Routine RoutineUtils::AsRoutine(Ref<IDone> done) {
  if (const Ref<IRoutine> source = done.As<IRoutine>()) {
    Routine routine = source->GetRountine();
    co_await routine;
    co_return;
  }
  while (done && !done->IsDone()) co_await NextFrame{};
}

RoutineHandle RoutineUtils::StartRoutine(Object& host, Ref<IDone> done) {
  return kiru::StartRoutine(host, AsRoutine(done));
}

Routine RoutineUtils::CreateEmptyRoutine() { co_return; }

// Each pass is one check: the first is made in the frame that starts the wait, and counts.
Routine WaitForFrames(int framesToWait) {
  int framesLeft = framesToWait;
  while (--framesLeft > 0) co_await NextFrame{};
}

RoutineHandle RoutineCenter::StartRoutineTask(Routine routine) {
  return StartRoutine(Global<RoutineCenter>(), std::move(routine));
}

void RoutineCenter::StopAllRoutineTask() { StopAllRoutines(Global<RoutineCenter>()); }

}  // namespace kiru
