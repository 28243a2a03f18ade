#include "unregistered/ready_room/readyroom_top_plant.h"

#include "engine/anim/animator.h"

namespace kiru {

void ReadyroomTopPlant_CB::SetUp() {
  amtPlant = RequireInView<Animator>();
  KiruCustomDecoratorBase::SetUp();
  amtPlant->SetTrigger(IDLE_ANIM_NAME);
  process = kStart;
  AnimRoutine = StartRoutine(*this, PlantRoutine());
}

void ReadyroomTopPlant_CB::AddEvent() { ListenForTaps(&ReadyroomTopPlant_CB::OnClickHandle); }

void ReadyroomTopPlant_CB::OnClickHandle() {
  if (process != kReady) return;
  amtPlant->SetTrigger(SHAKE_ANIM_NAME);
  if (CustomBehaviourCfg.relatedIntVal != 0) PlayRowSound();
  process = kShaking;
}

Routine ReadyroomTopPlant_CB::PlantRoutine() {
  process = kReady;
  while (true) {
    if (process == kShaking) {
      // The trigger is taken at the animator's next update: until then a shake that has just played through
      // is still the current state.
      co_await NextFrame{};
      while (!amtPlant->HasFinished(SHAKE_ANIM_NAME)) co_await NextFrame{};
      process = kReady;
    }
    co_await NextFrame{};
  }
}

}  // namespace kiru
