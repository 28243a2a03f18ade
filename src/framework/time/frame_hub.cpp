#include "framework/time/frame_hub.h"

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/scene/scene.h"
#include "engine/scene/script.h"

namespace kiru {

// The hub itself is no component, so that whatever a closing scene takes along can still unsubscribe.
class FrameHub::Ticker : public Script {
  void OnUpdate() override { Hub().Tick(); }
};

void FrameHub::SetUp() {
  realTime = Time().RealNow();
  const Ref<Node> node = Node::Make("FrameHub");
  Scenes().KeepAcrossLoads(*node);
  node->Add<Ticker>();
}

void FrameHub::OnDestroy() {
  OnDestroyEvent.Raise();
  OnDestroyEvent.Clear();
}

void FrameHub::Tick() {
  const float now = Time().RealNow();
  realDeltaTime = now - std::exchange(realTime, now);
  OnUpdate.ForEach([](const auto& subscriber) { Guarded("FrameHub.OnUpdate", subscriber); });
}

RoutineHandle FrameHub::StartRoutine(Routine routine) {
  return kiru::StartRoutine(*this, std::move(routine));
}

void FrameHub::StopAllRoutines() { kiru::StopAllRoutines(*this); }

void FrameHub::Invoke(Action action, float seconds) {
  InvokeHandler = std::move(action);
  StartRoutine(InvokeHandle(seconds));
}

Routine FrameHub::InvokeHandle(float seconds) {
  co_await Seconds{seconds};
  // A copy, since the action may fill the slot anew.
  const Action action = InvokeHandler;
  if (action) action();
}

FrameHub& Hub() { return Global<FrameHub>(); }

}  // namespace kiru
