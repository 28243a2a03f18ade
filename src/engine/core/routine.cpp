/*
 * Runs coroutines in steps between their waits. StartRoutine wraps one in a RoutineTask, keeps it
 * in the global Scheduler and steps it at once. Each co_await reaches the task through the promise
 * and either sets a wait or enters a nested routine. StepRoutines counts down timed waits;
 * StepEndOfFrameRoutines resumes the rest and then drops dead tasks.
 */
#include "engine/core/routine.h"

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/core/global.h"

namespace kiru {
namespace {

// Keeps a wait of a whole number of frames from taking one more through rounding.
constexpr float kTimeSlack = 1e-4f;

}  // namespace

// One started routine, with those nested in it, and what it is waiting for.
class RoutineTask : public Object {
 public:
  enum class Wait { Nothing, RealTime, GameTime, EndOfFrame };

  RoutineTask(ObjectId owner, Routine routine) : owner_(owner), routine_(std::move(routine)) {
    Enter(routine_);
  }

  bool IsOwnedBy(const Object& object) const { return owner_ == object.Id(); }
  bool WaitsForEndOfFrame() const { return wait_ == Wait::EndOfFrame; }

  // Noting the frame keeps a Tick later in this same frame from counting towards the new wait.
  void WaitFor(Wait wait, float seconds = 0) {
    wait_ = wait;
    secondsLeft_ = seconds;
    waitFrame_ = Time().FrameCount();
  }

  // Pushes onto a stack linked through `caller_`. An empty or finished routine is skipped, so the
  // caller simply resumes.
  void Enter(Routine& nested) {
    if (!nested || nested.coroutine_.done()) return;
    nested.coroutine_.promise().task_ = this;
    nested.coroutine_.promise().caller_ = std::exchange(innermost_, nested.coroutine_);
  }

  // Counts this frame towards the wait, and runs a step when the wait is over.
  void Tick() {
    if (WaitsForEndOfFrame() || waitFrame_ == Time().FrameCount()) return;
    secondsLeft_ -= wait_ == Wait::GameTime ? Time().Delta() : Time().RealDelta();
    if (secondsLeft_ <= kTimeSlack) Step();
  }

  void Step() {
    wait_ = Wait::Nothing;
    stepping_ = true;
    const bool succeeded = Guarded("a routine", [this] { RunToNextWait(); });
    stepping_ = false;
    // `innermost_` is empty once the outermost routine has returned.
    if (!succeeded || !innermost_) Destroy();
    // Frees what OnDestroy had to leave alone during the step. Nested routines that are locals go
    // with their caller's frame.
    if (!IsAlive()) routine_ = {};
  }

 private:
  void RunToNextWait() {
    while (innermost_ && wait_ == Wait::Nothing && IsAlive()) {
      // A copy, since resuming may change `innermost_` through Enter.
      const Routine::Coroutine running = innermost_;
      running.resume();
      if (!running.done()) continue;
      // A nested failure leaves the loop here without resuming its caller, so it ends the whole
      // task.
      if (running.promise().failure_) std::rethrow_exception(running.promise().failure_);
      innermost_ = running.promise().caller_;
    }
  }

  // A coroutine must not be destroyed while it is running, so a routine that stops itself is freed
  // by Step instead.
  void OnDestroy() override {
    if (!stepping_) routine_ = {};
  }

  ObjectId owner_;
  Routine routine_;
  Routine::Coroutine innermost_;
  Wait wait_ = Wait::Nothing;
  double secondsLeft_ = 0;
  int waitFrame_ = 0;
  bool stepping_ = false;
};

namespace {

struct Scheduler {
  // Routines started during the walk are left for the next one.
  template <class Visit>
  void ForEachRunning(Visit visit) {
    // Indices survive the vector growing when a visit starts a routine; iterators would not.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
      if (tasks[i]->IsAlive()) visit(*tasks[i]);
    }
  }

  std::vector<Owned<RoutineTask>> tasks;
};

}  // namespace

std::suspend_always Routine::promise_type::await_transform(Frames wait) {
  // Half a frame less lets rounding err either way: with steps of kFrameSeconds, Frames{3} waits
  // 2.5 frames, has 0.5 left after two ticks and ends on the third.
  return await_transform(RealSeconds{(static_cast<float>(wait.count) - 0.5f) * Clock::kFrameSeconds});
}

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
  task_->WaitFor(RoutineTask::Wait::GameTime, wait.count);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds wait) {
  task_->WaitFor(RoutineTask::Wait::RealTime, wait.count);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
  task_->WaitFor(RoutineTask::Wait::EndOfFrame);
  return {};
}

// No wait is set, so RunToNextWait goes straight on with the nested routine.
std::suspend_always Routine::promise_type::await_transform(Routine& nested) {
  task_->Enter(nested);
  return {};
}

RoutineHandle StartRoutine(Object& owner, Routine routine) {
  if (owner.IsDying()) return {};
  ObjectAccess::MarkRoutineOwner(owner);
  RoutineTask& task =
      *Global<Scheduler>().tasks.emplace_back(Create<RoutineTask>(owner.Id(), std::move(routine)));
  task.Step();
  return RoutineHandle(task);
}

void StopAllRoutines(const Object& owner) {
  Global<Scheduler>().ForEachRunning([&](RoutineTask& task) {
    if (task.IsOwnedBy(owner)) task.Destroy();
  });
}

void StepRoutines() {
  Global<Scheduler>().ForEachRunning([](RoutineTask& task) { task.Tick(); });
}

void StepEndOfFrameRoutines() {
  Scheduler& scheduler = Global<Scheduler>();
  scheduler.ForEachRunning([](RoutineTask& task) {
    if (task.WaitsForEndOfFrame()) task.Step();
  });
  // Erasing waits until the walk is over, as it would shift the indices in use.
  std::erase_if(scheduler.tasks, [](const Owned<RoutineTask>& task) { return !task->IsAlive(); });
}

}  // namespace kiru
