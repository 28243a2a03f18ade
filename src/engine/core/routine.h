#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/object.h"

// Work that spans frames, written top to bottom:
//
//   Routine Chest::OpenRoutine() {
//     co_await Seconds{0.5f};
//     while (!lid_->IsOpen()) co_await NextFrame{};
//     Routine sparkle = SparkleRoutine();
//     co_await sparkle;
//   }
//   opening_ = StartRoutine(*this, OpenRoutine());
//
// Take parameters by value, and never make a capturing lambda a routine: both would dangle at the first wait.
namespace kiru {

struct NextFrame {};
struct Frames {
  int count;
};
// Game time.
struct Seconds {
  float count;
};
struct RealSeconds {
  float count;
};
// After this frame has been drawn.
struct EndOfFrame {};

class RoutineTask;

class [[nodiscard]] Routine {
 public:
  class promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(coroutine_, other.coroutine_);
    return *this;
  }
  ~Routine() {
    if (coroutine_) coroutine_.destroy();
  }

  // False for a default-constructed routine, which does nothing.
  explicit operator bool() const { return static_cast<bool>(coroutine_); }

 private:
  friend class RoutineTask;
  explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

class Routine::promise_type {
 public:
  Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure_ = std::current_exception(); }

  std::suspend_always await_transform(NextFrame) { return await_transform(Frames{1}); }
  std::suspend_always await_transform(Frames wait);
  std::suspend_always await_transform(Seconds wait);
  std::suspend_always await_transform(RealSeconds wait);
  std::suspend_always await_transform(EndOfFrame);
  // A nested routine runs inline and loses no frame at either end. It must have a name: GCC 12 corrupts
  // memory when a temporary inside a co_await expression holds a capturing lambda.
  std::suspend_always await_transform(Routine& nested);
  void await_transform(Routine&&) = delete;

 private:
  friend class RoutineTask;
  RoutineTask* task_ = nullptr;
  Coroutine caller_;
  std::exception_ptr failure_;
};

// A started routine. It reads as false once the routine has ended or was stopped; a stale handle is harmless.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<Object> task) : task_(task) {}

  explicit operator bool() const { return static_cast<bool>(task_); }
  // The routine's locals are destroyed, which is its clean-up. One that stops itself runs to its next wait.
  void Stop() const {
    if (task_) task_->Destroy();
  }

 private:
  Ref<Object> task_;
};

// Runs the first step at once, then one step a frame in the order of starting, until the routine ends, is
// stopped, or its owner is destroyed. A routine that ends in its first step gives an empty handle.
RoutineHandle StartRoutine(Object& owner, Routine routine);
void StopAllRoutines(const Object& owner);

// Calls `action` when the scope is left, also when that is because its routine was stopped.
template <class Cleanup>
class [[nodiscard]] Finally {
 public:
  explicit Finally(Cleanup action) : action_(std::move(action)) {}
  Finally(const Finally&) = delete;
  ~Finally() { action_(); }

 private:
  Cleanup action_;
};

// For the engine, once a frame each.
void StepRoutines();
void StepEndOfFrameRoutines();

}  // namespace kiru
