/*
 * Keeps two lists of delayed actions, one counted in frames and one in real seconds, and goes
 * through both on each update of the hub. An action is wrapped with its owner when it is stored.
 */
#include "framework/time/wait_handle.h"

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "framework/time/frame_hub.h"
#include "framework/util/while_alive.h"

namespace kiru {

void WaitHandle::StartAfterFrames(const Object& owner, int frames, Action action) {
  Global<WaitHandle>().AllFrameWaits.push_back(
      {Time().FrameCount(), frames, WhileAlive(owner, std::move(action))});
}

void WaitHandle::StartAfterSeconds(const Object& owner, float seconds, Action action) {
  Global<WaitHandle>().AllSecondsWaits.push_back(
      {Time().RealNow(), seconds, WhileAlive(owner, std::move(action))});
}

// By position, because an action may append to the list; what it appends is looked at in the same pass.
template <class T>
void WaitHandle::RunDue(std::vector<DWaitData<T>>& waits, T now) {
  for (size_t i = 0; i < waits.size();) {
    // A wait of 3 asked for in frame 10 is due from frame 13 on.
    if (now - waits[i].startIndex < waits[i].duration) {
      ++i;
      continue;
    }
    // Taken out and erased before it runs, because an action that appends may move the list's
    // storage.
    const Action action = std::move(waits[i].finishHandle);
    waits.erase(waits.begin() + i);
    Guarded("WaitHandle", action);
  }
}

void WaitHandle::SetUp() { Hub().OnUpdate.Add(this, &WaitHandle::Update); }

void WaitHandle::Update() {
  RunDue(AllFrameWaits, Time().FrameCount());
  RunDue(AllSecondsWaits, Time().RealNow());
}

}  // namespace kiru
