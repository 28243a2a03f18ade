/*
 * Keeps one on/off state and calls ChangeStateHandle only when it really changes. The first
 * showing sets the state from the row, and taps flip it from there.
 */
#include "props/looks/click_trigger_state.h"

#include "engine/physics/collider.h"

namespace kiru {

void ClickTriggerState_CB::SetUp() {
  collider = TrsKiru()->GetInChildren<Collider>(Include::Inactive);
  KiruCustomDecoratorBase::SetUp();
}

void ClickTriggerState_CB::AddEvent() {
  ListenForTaps(&ClickTriggerState_CB::OnClickHandle);
  ListenForFirstShowing(&ClickTriggerState_CB::Start);
}

void ClickTriggerState_CB::Start() {
  SetTriggerState(CustomBehaviourCfg.relatedIntVal == 0 ? ETriggetState::On : ETriggetState::Off);
}

void ClickTriggerState_CB::OnClickHandle(const KiruGesture&) {
  SetTriggerState(triggerState == ETriggetState::Off ? ETriggetState::On : ETriggetState::Off);
}

void ClickTriggerState_CB::SetTriggerState(ETriggetState state) {
  // The state is Invalid before Start, so the starting state gets past this check and reaches the
  // hook, and starting on plays a sound too.
  if (state == ETriggetState::Invalid || state == triggerState) return;
  triggerState = state;
  ChangeStateHandle(state);
  if (state == ETriggetState::On) PlayAnyListedSound();
}

void ClickTriggerShowHide_CB::SetUp() {
  ClickTriggerState_CB::SetUp();
  target = TrsKiru()->Require("target");
}

}  // namespace kiru
