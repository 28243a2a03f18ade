/*
 * Hands out timers from a pool and runs each through two routines: one announces its creation and,
 * a frame later, begins it; the other waits, fires and returns it to the pool. Callbacks may kill
 * their own timer at any step, so each step goes on only if the kill count has not changed
 * meanwhile.
 */
#include "framework/time/timer.h"

#include <deque>

#include "engine/core/global.h"
#include "framework/time/routine_utils.h"

namespace kiru {
namespace {

struct TimerPool {
  // A deque, since growing at the end leaves references to earlier timers valid.
  std::deque<Timer> timerspool;
};

}  // namespace

Timer& Timer::GetTimer() {
  std::deque<Timer>& pool = Global<TimerPool>().timerspool;
  for (Timer& timer : pool) {
    if (!timer.disposed) continue;
    timer.disposed = false;
    timer.enabled = true;
    return timer;
  }
  return pool.emplace_back(static_cast<int>(pool.size()));
}

Timer& Timer::Creator(Seconds wait, TimerCallBack onCreated) {
  Timer& timer = GetTimer();
  timer.SetTimer(wait, std::move(onCreated));
  return timer;
}

Timer& Timer::Creator(Frames wait, TimerCallBack onCreated) {
  Timer& timer = GetTimer();
  timer.SetTimer(wait, std::move(onCreated));
  return timer;
}

void Timer::SetTimer(Seconds wait, TimerCallBack callback) {
  disposed = false;
  Arm(SecondsRoutine(wait), std::move(callback));
}

void Timer::SetTimer(Frames wait, TimerCallBack callback) { Arm(FramesRoutine(wait), std::move(callback)); }

Timer* Timer::Enabled() {
  if (disposed) return nullptr;
  enabled = true;
  settingUp_.Stop();
  if (Run(onAwake) && enumerator) waiting_ = RoutineCenter::StartRoutineTask(std::move(enumerator));
  return Myself();
}

void Timer::Kill() {
  ++kills_;
  settingUp_.Stop();
  waiting_.Stop();
  // The list is emptied before it runs, so a callback that calls Kill again does not run it twice.
  // The timer is marked disposed last, so these callbacks cannot be handed this same timer by
  // GetTimer.
  Run(std::exchange(onDestroy, {}));
  Reset();
  disposed = true;
}

void Timer::Reset() {
  callBack = onCreated = onAwake = onStart = onDestroy = {};
  enumerator = {};
}

Timer* Timer::AddTo(Callbacks& callbacks, TimerCallBack callback) {
  if (!disposed && callback) callbacks.push_back(std::move(callback));
  return Myself();
}

void Timer::Arm(Routine wait, TimerCallBack callback) {
  AddTo(onCreated, std::move(callback));
  enumerator = std::move(wait);
  settingUp_ = RoutineCenter::StartRoutineTask(SetUpRoutine());
}

Routine Timer::SetUpRoutine() {
  if (!Run(onCreated)) co_return;
  // This frame gives the caller time to chain further callbacks or to put the timer in a sequence,
  // which clears the flag tested next.
  co_await NextFrame{};
  if (enabled) Enabled();
}

Routine Timer::SecondsRoutine(Seconds wait) {
  if (!Run(onStart)) co_return;
  co_await wait;
  if (Run(callBack)) Kill();
}

Routine Timer::FramesRoutine(Frames wait) {
  if (!Run(onStart)) co_return;
  for (int frame = 0; frame < wait.count; ++frame) co_await NextFrame{};
  if (!Run(callBack)) co_return;
  co_await NextFrame{};
  Kill();
}

// Takes a copy, because a callback may add to the list or clear it during the loop.
bool Timer::Run(Callbacks callbacks) {
  const int killsBefore = kills_;
  for (const TimerCallBack& callback : callbacks) callback();
  return kills_ == killsBefore;
}

void TimerSequence::Add(Timer& timer) {
  timer.enabled = false;
  timerLinklist.Add(&timer);
}

}  // namespace kiru
