/*
 * Shows and hides the unit along with one court ground.
 */
#include "interact/placers/kiru_placer_ground_decorate.h"

namespace kiru {

void KiruPlacerGroundDecorate::AddEvent() {
  KiruPlacerRoleRelated::AddEvent();
  using enum QTRGameEvent;
  // These events are not bound to this unit: the handlers hear of every ground, and SetShown picks
  // out its own by id.
  Events().AddEventListener<VOLLEYBALL_PLAYEGROUND_SHOW>(this,
                                                         [this](int ground) { SetShown(ground, true); });
  Events().AddEventListener<VOLLEYBALL_PLAYEGROUND_HIDE>(this,
                                                         [this](int ground) { SetShown(ground, false); });
}

void KiruPlacerGroundDecorate::SetShown(int ground, bool shown) {
  if (ground == PlacerBehaviourCfg.relatedIntVal) TrsKiru()->SetActive(shown);
}

}  // namespace kiru
