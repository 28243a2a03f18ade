#include "unregistered/ready_room/readyroom_top_plant.h"

#include "engine/anim/animator.h"
#include "engine/anim/waits.h"

namespace kiru {

void ReadyroomTopPlant_CB::SetUp() {
  amtPlant = RequireInView<Animator>();
  KiruCustomDecoratorBase::SetUp();
  amtPlant->SetTrigger(IDLE_ANIM_NAME);
}

void ReadyroomTopPlant_CB::AddEvent() { ListenForTaps(&ReadyroomTopPlant_CB::OnClickHandle); }

void ReadyroomTopPlant_CB::OnClickHandle() {
  if (AnimRoutine) return;
  AnimRoutine = StartRoutine(*this, ShakeRoutine());
  if (CustomBehaviourCfg.relatedIntVal != 0) PlayRowSound();
}

Routine ReadyroomTopPlant_CB::ShakeRoutine() {
  // A shake that has just played through is still the current state, so it waits for the new one to begin.
  Routine shake = TriggerThrough(amtPlant, SHAKE_ANIM_NAME);
  co_await shake;
}

}  // namespace kiru
