/*
 * Looks up the mask and subscribes to the locked door's state, which hides the mask when open and
 * shows it when shut.
 */
#include "unregistered/cathedral/hideroom_mask.h"

namespace kiru {

void CathedralHideroomMask_CB::SetUp() {
  goMask = TrsKiru()->Require("mask");
  KiruCustomDecoratorBase::SetUp();
}

void CathedralHideroomMask_CB::AddEvent() {
  Events().AddEventListener<TLXGameEvent::CATHEDRAL_DOOR_STATE>(this,
                                                                &CathedralHideroomMask_CB::DoorStateHandle);
}

}  // namespace kiru
