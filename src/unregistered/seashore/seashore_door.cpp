/*
 * Flips a door between two states and lets the armature's completion event settle it. A tap calls
 * SetDoorState, which swaps the live collider and starts the swing; OnAnimComplete then picks the
 * resting animation. SetUp adds that listener before it plays the first animation.
 */
#include "unregistered/seashore/seashore_door.h"

#include "engine/anim/armature.h"
#include "framework/audio/audio_module.h"

namespace kiru {

void SeashoreDoor_CB::SetUp() {
  dbDoor = TrsKiru()->Require<Armature>("door");
  colOn = TrsKiru()->Require<Collider>("on");
  colOff = TrsKiru()->Require<Collider>("off");
  KiruCustomDecoratorBase::SetUp();
  dbDoor->OnComplete.Add(this, &SeashoreDoor_CB::OnAnimComplete);
  // Shut, without the change: "on" and "off" stay as the template has them.
  doorState = EDoorState::Off;
  dbDoor->Play(OFF_ANIM_NAME);
  ifCanChangeAnim = true;
}

void SeashoreDoor_CB::OnClickHandle() {
  if (!ifCanChangeAnim) return;
  SetDoorState(doorState == EDoorState::Off ? EDoorState::On : EDoorState::Off);
}

void SeashoreDoor_CB::SetDoorState(EDoorState state) {
  // Asking for the present state does nothing, so the swing and its sound are not repeated.
  if (state == EDoorState::Invalid || state == doorState) return;
  doorState = state;
  colOff->GetNode().SetActive(state == EDoorState::Off);
  colOn->GetNode().SetActive(state == EDoorState::On);
  dbDoor->SetTimeScale(state == EDoorState::On ? 1.0f : -1.0f);
  dbDoor->Play(OPEN_ANIM_NAME, 1);
  Audio().PlaySound(SoundId{kDoorSound});
}

void SeashoreDoor_CB::OnAnimComplete(const std::string& animation) {
  // The resting animation follows doorState as it is when the swing ends, not as it was when the
  // swing began.
  if (animation == OPEN_ANIM_NAME) {
    // The time scale stays as the swing left it.
    if (doorState == EDoorState::On) {
      dbDoor->Play(ON_ANIM_NAME, 1);
    } else {
      dbDoor->Play(OFF_ANIM_NAME);
    }
  } else if (animation == ON_ANIM_NAME || animation == OFF_ANIM_NAME) {
    ifCanChangeAnim = true;
  }
}

}  // namespace kiru
