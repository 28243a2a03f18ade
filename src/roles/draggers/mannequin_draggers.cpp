/*
 * Makes a drag on a mannequin undress it: the start picks the hat or the clothes and hands them
 * over, and the later phases only forward that gesture.
 */
#include "roles/draggers/mannequin_draggers.h"

#include "interact/kiru_interact_manager.h"
#include "roles/holders/kiru_holder_role.h"

namespace kiru {

bool KiruDraggerFakeRole::TakesHeadwear(const KiruGesture& gesture) const {
  return Touched(gesture, RoleHolder().Headwear);
}

void KiruDraggerFakeRole::OnBeginDragUnit(KiruGesture& gesture) {
  if (!IsOnBody(gesture) || !CanBeDragged) return;
  const KiruHolderRoleNew& mannequin = RoleHolder();
  if (mannequin.Headwear && TakesHeadwear(gesture)) return HandOver(*mannequin.Headwear, gesture);
  if (!mannequin.Clothes) return;
  // The clothes go under the scene's node first, so that they no longer move or vanish with the
  // mannequin's.
  mannequin.Clothes->TrsKiru()->SetParent(CurScene().KiruScene());
  mannequin.RoleUnitView().TakeOffClothes();
  HandOver(*mannequin.Clothes, gesture);
}

void KiruDraggerFakeRole::OnDraggingUnit(KiruGesture& gesture) {
  if (IsOnBody(gesture) && CanBeDragged) ForwardMove(gesture);
}

void KiruDraggerFakeRole::OnEndDragUnit(KiruGesture& gesture) {
  if (IsOnBody(gesture) && CanBeDragged) ForwardEnd(gesture);
}

}  // namespace kiru
