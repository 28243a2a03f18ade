#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "framework/util/my_linked_list.h"

namespace kiru {

using TimerCallBack = Action;

// A pooled one-shot timer. Its callbacks come in this order: onCreated when it is set; a frame later onAwake
// and onStart; after the wait callBack and onDestroy. Then it goes back to the pool, so drop it at Kill. The
// chaining operations give null for a timer that is in the pool.
class Timer {
 public:
  explicit Timer(int poolIndex) : id(poolIndex) {}

  static Timer& GetTimer();
  static Timer& Creator(Seconds wait, TimerCallBack onCreated = {});
  static Timer& Creator(Frames wait, TimerCallBack onCreated = {});

  void SetTimer(Seconds wait, TimerCallBack callback);
  void SetTimer(Frames wait, TimerCallBack callback);

  Timer* OnAwake(TimerCallBack callback) { return AddTo(onAwake, std::move(callback)); }
  Timer* OnStart(TimerCallBack callback) { return AddTo(onStart, std::move(callback)); }
  Timer* OnDestroy(TimerCallBack callback) { return AddTo(onDestroy, std::move(callback)); }
  Timer* SetCallBack(TimerCallBack callback) { return AddTo(callBack, std::move(callback)); }

  // Begins the wait.
  Timer* Enabled();
  void Kill();
  // Forgets the callbacks and a wait that has not begun.
  void Reset();
  Timer* Myself() { return disposed ? nullptr : this; }

  const int id;
  // Whether it begins by itself, a frame after being set.
  bool enabled = true;

 private:
  using Callbacks = std::vector<TimerCallBack>;

  Timer* AddTo(Callbacks& callbacks, TimerCallBack callback);
  void Arm(Routine wait, TimerCallBack callback);
  Routine SetUpRoutine();
  Routine SecondsRoutine(Seconds wait);
  Routine FramesRoutine(Frames wait);
  // False when a callback killed the timer, which may by then serve someone else.
  bool Run(Callbacks callbacks);

  Callbacks callBack, onCreated, onAwake, onStart, onDestroy;
  Routine enumerator;
  RoutineHandle settingUp_, waiting_;
  int kills_ = 0;
  bool disposed = false;
};

// Timers that do not begin by themselves.
class TimerSequence {
 public:
  static TimerSequence Create() { return {}; }
  void Add(Timer& timer);

  MyLinkedList<Timer*> timerLinklist;
};

}  // namespace kiru
