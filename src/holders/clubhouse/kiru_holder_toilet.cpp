/*
 * Runs a cubicle door that taps open and shut. A tap reaches OnClickHandle, which goes through
 * SetDoorState to ChangeDoorState, where the state, the two looks and the sound change together.
 */
#include "holders/clubhouse/kiru_holder_toilet.h"

#include "framework/util/extensions.h"
#include "interact/touch_router.h"

namespace kiru {

void KiruHolderToilet::Init() {
  KiruHolderNormal::Init();
  on = TrsKiru()->Require("on");
  off = TrsKiru()->Require("off");
  // Inactive nodes are included because one of the two looks is switched off at any time once the
  // door is set.
  col_on = on->GetInChildren<Collider>(Include::Inactive);
  col_off = off->GetInChildren<Collider>(Include::Inactive);
}

void KiruHolderToilet::AddEvent() {
  KiruHolderNormal::AddEvent();
  Touches().ClickEvent.Add(this, &KiruHolderToilet::OnClickHandle);
}

bool KiruHolderToilet::CanBeSelected(const UnitHit& hit, const UnitHits&) const {
  return hit.hit.collider == col_on || hit.hit.collider == col_off;
}

void KiruHolderToilet::OnClickHandle(KiruGesture& gesture) {
  if (IsFirstHit(gesture) && (!DoorState() || ContainedUnits().empty())) SetDoorState(!DoorState());
}

// The first setting always applies, so that the looks follow the state from then on.
void KiruHolderToilet::SetDoorState(bool open) {
  // An unset optional differs from both true and false, so even a first "shut" goes through.
  // Repeating the current state does not replay the sound.
  if (doorState != open) ChangeDoorState(open);
}

void KiruHolderToilet::ChangeDoorState(bool open) {
  doorState = open;
  on->SetActive(open);
  off->SetActive(!open);
  clip.PlayOnce(SoundId(Extensions::ParseInt(HolderBehaviourCfg.relatedStrVals.at(open ? 0 : 1))));
}

void KiruHolderToilet::StateReset() {
  KiruHolderNormal::StateReset();
  clip.Stop();
}

}  // namespace kiru
