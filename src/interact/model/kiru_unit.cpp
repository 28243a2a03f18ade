/*
 * Answers questions about a unit from the view, row and colliders that its whole chain shares, so
 * every link gives the same answer.
 */
#include "interact/model/kiru_unit.h"

#include <algorithm>

#include "interact/behaviour_kinds.h"

namespace kiru {

bool IKiruUnit::IsRole() const { return state_.view->ViewType() == EKiruViewType::Role; }

bool IKiruUnit::OwnsCollider(Ref<Collider> collider) const {
  return std::find(state_.colliders.begin(), state_.colliders.end(), collider) != state_.colliders.end();
}

std::vector<Ref<Collider>> IKiruUnit::SyncColliders() const {
  std::vector<Ref<Collider>> colliders;
  // Without this flag the list is empty, even if the row names triggers.
  if (KiruUnitCfg().isSyncWithCameraMove != 1) return colliders;
  for (const std::string& path : KiruUnitCfg().syncTriggers)
    colliders.push_back(TrsKiru()->Require<Collider>(path));
  return colliders;
}

}  // namespace kiru
