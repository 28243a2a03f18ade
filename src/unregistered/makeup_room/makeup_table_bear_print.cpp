/*
 * Uses the print's own active flag as the record of whether it is shown: a tap on the mirror flips
 * the flag, makes the flare follow it and dispatches the new value.
 */
#include "unregistered/makeup_room/makeup_table_bear_print.h"

#include "engine/anim/particles.h"
#include "engine/physics/collider.h"

namespace kiru {

void MakeupTableBearPrint_CB::SetUp() {
  goBearPrint = TrsKiru()->Require("bearprint");
  colMirror = TrsKiru()->Require<Collider>("mirror");
  psFlare = TrsKiru()->Require<Particles>("flare");
  // Hidden without a dispatch, so a listener has to assume a hidden print until the first tap.
  goBearPrint->SetActive(false);
  psFlare->Stop();
  KiruCustomDecoratorBase::SetUp();
}

bool MakeupTableBearPrint_CB::CanBeSelected(const UnitHit& hit, const UnitHits&) const {
  return hit.hit.collider == colMirror;
}

void MakeupTableBearPrint_CB::ClickHandle(const KiruGesture& gesture) {
  if (gesture.FirstCollider != colMirror) return;
  const bool shown = !goBearPrint->IsActive();
  goBearPrint->SetActive(shown);
  shown ? psFlare->Play() : psFlare->Stop();
  Events().Dispatch<TLXGameEvent::UPDATE_BEARPRINT_STATE>(shown);
}

}  // namespace kiru
