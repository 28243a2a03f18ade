/*
 * Copies a gesture field by field into a record of its own, so a field added to the class must be
 * added here too.
 */
#include "interact/model/kiru_gesture.h"

namespace kiru {

Owned<KiruGesture> KiruGesture::Clone() const {
  Owned<KiruGesture> copy = Create<KiruGesture>();
  copy->RaycastRes = RaycastRes;
  copy->ScreenPos = ScreenPos;
  copy->FirstCollider = FirstCollider;
  copy->FirstSelectedCollider = FirstSelectedCollider;
  copy->DraggerColliderInd = DraggerColliderInd;
  copy->FingerIndex = FingerIndex;
  return copy;
}

}  // namespace kiru
