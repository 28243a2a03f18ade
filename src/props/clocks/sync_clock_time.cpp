/*
 * Turns a clock's hands to the local time. The clocks share one timer that sends SYNCRONIZE_TIME,
 * and a showing sends it at once; a clock answers only while its scene is the current one.
 */
#include "props/clocks/sync_clock_time.h"

#include "engine/core/clock.h"
#include "engine/core/routine.h"
#include "framework/time/frame_hub.h"
#include "interact/kiru_interact_manager.h"

namespace kiru {
namespace {

constexpr int VALIDATE_RATE = 60;  // Frames.

struct SharedTimer {
  RoutineHandle routine;
};

Routine SyncTimerRoutine() {
  for (;;) {
    // Waits for the next multiple of 60: 50 frames from frame 130, and a full 60 from frame 120,
    // never 0.
    co_await Frames{VALIDATE_RATE - Time().FrameCount() % VALIDATE_RATE};
    Events().Dispatch<EGameEvent::SYNCRONIZE_TIME>();
  }
}

}  // namespace

void SyncClockTime_CB::SetUp() {
  KiruCustomDecoratorBase::SetUp();
  minute = TrsKiru()->Require("long");
  hour = TrsKiru()->Require("short");
  RoutineHandle& timer = Global<SharedTimer>().routine;
  // Dispose empties the shared handle, so the next clock set up starts the timer again.
  if (!timer) timer = Hub().StartRoutine(SyncTimerRoutine());
}

void SyncClockTime_CB::AddEvent() {
  ListenForEveryShowing(&SyncClockTime_CB::OnSceneLoadedHandle);
  Events().AddEventListener<EGameEvent::SYNCRONIZE_TIME>(this, &SyncClockTime_CB::SyncTimeHandle);
}

void SyncClockTime_CB::OnSceneLoadedHandle() { Events().Dispatch<EGameEvent::SYNCRONIZE_TIME>(); }

void SyncClockTime_CB::SyncTimeHandle() {
  if (Interact().CurScene() == UnitInScene()) SyncTime();
}

void SyncClockTime_CB::SyncTime() {
  const DateTime now = Time().LocalTime();
  const float partOfHour = static_cast<float>(now.minute) / 60;
  minute->SetLocalEuler({0, 0, -360 * partOfHour});
  // Negative angles turn clockwise. At 15:30 the long hand is at -180 and the short one at -30 *
  // 3.5 = -105.
  hour->SetLocalEuler({0, 0, -30 * (static_cast<float>(now.hour % 12) + partOfHour)});
}

void SyncClockTime_CB::Dispose() {
  Global<SharedTimer>().routine.Stop();
  KiruCustomDecoratorBase::Dispose();
}

}  // namespace kiru
