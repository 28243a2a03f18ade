#pragma once

#include <vector>

#include "engine/core/object.h"

namespace kiru {

// Delayed actions in frames or real seconds. They cannot be cancelled, but are dropped with their owner.
// Due frame waits run before due seconds waits, each in the order of asking.
class WaitHandle : public Object {
 public:
  static void StartAfterFrames(const Object& owner, int frames, Action action);
  static void StartAfterSeconds(const Object& owner, float seconds, Action action);

 private:
  template <class T>
  struct DWaitData {
    T startIndex;
    T duration;
    Action finishHandle;
  };

  template <class T>
  static void RunDue(std::vector<DWaitData<T>>& waits, T now);
  void SetUp() override;
  void Update();

  std::vector<DWaitData<int>> AllFrameWaits;
  std::vector<DWaitData<float>> AllSecondsWaits;
};

}  // namespace kiru
