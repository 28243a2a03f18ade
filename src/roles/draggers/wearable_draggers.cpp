/*
 * Refuses the touch on a hat while its wearer lies down. A hat without a holder, or whose holder
 * has no RoleBody, can be selected.
 */
#include "roles/draggers/wearable_draggers.h"

#include "roles/body/role_body.h"
#include "roles/holders/kiru_holder_role.h"

namespace kiru {

bool KiruDraggerHeadwearNew::CanBeSelected(const UnitHit&, const UnitHits&) const {
  const auto hat = GetTargetBehaviourDecorator<KiruPlacerRoleRelated>();
  const Ref<RoleBody> wearer = hat && hat->PlacerHolder() ? RoleBodyOf(*hat->PlacerHolder()) : nullptr;
  return !wearer || !wearer->IfLying;
}

}  // namespace kiru
