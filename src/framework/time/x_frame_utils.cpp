/*
 * Starts delayed calls as routines on one shared host instead of on the owner, with the action
 * tied to the owner's life.
 */
#include "framework/time/x_frame_utils.h"

#include "engine/core/global.h"
#include "framework/time/routine_utils.h"
#include "framework/util/while_alive.h"

namespace kiru {
namespace {

// Both parameters are taken by value, so they live in the routine while it is suspended.
template <class Wait>
Routine DelayRoutine(Wait wait, Action action) {
  co_await wait;
  action();
}

template <class Wait>
RoutineHandle StartDelay(const Object& owner, Wait wait, Action action) {
  return StartRoutine(Global<XFrameUtils>(),
                      DelayRoutine(std::move(wait), WhileAlive(owner, std::move(action))));
}

}  // namespace

RoutineHandle XFrameUtils::DelayCall(const Object& owner, Seconds delay, Action action) {
  return StartDelay(owner, delay, std::move(action));
}

RoutineHandle XFrameUtils::DelayCall(const Object& owner, Frames delay, Action action) {
  // Frames{3} resumes two frames later, as the first check counts.
  return StartDelay(owner, WaitForFrames(delay.count), std::move(action));
}

RoutineHandle XFrameUtils::DelayCall(const Object& owner, EndOfFrame delay, Action action) {
  return StartDelay(owner, delay, std::move(action));
}

}  // namespace kiru
