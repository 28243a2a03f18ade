/*
 * Passes each change of the followed door to the unit's colliders, so touch follows the door; the
 * closestool then also sets its whole node active or inactive.
 */
#include "props/doors/door_followers.h"

#include "engine/physics/collider.h"

namespace kiru {

void CaseDoorStateChange_CB::AddEvent() {
  ListenToFollowedUnit<QTRGameEvent::CASE_DOOR_STATE_CHANGE>(&CaseDoorStateChange_CB::OnCaseDoorChangeHandle);
}

void CaseDoorStateChange_CB::OnCaseDoorChangeHandle(bool open) {
  for (const Ref<Collider>& collider : AllColliders()) collider->SetEnabled(open);
}

void ToiletCtrl_CB::OnCaseDoorChangeHandle(bool open) {
  CaseDoorStateChange_CB::OnCaseDoorChangeHandle(open);
  TrsKiru()->SetActive(open);
}

}  // namespace kiru
