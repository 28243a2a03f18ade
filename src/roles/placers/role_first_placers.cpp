/*
 * Goes through the hits in order and lets the first one that leads to a holder decide, asking
 * roles before other holders.
 */
#include "roles/placers/role_first_placers.h"

#include "interact/kiru_interact_manager.h"
#include "roles/holders/kiru_holder_role.h"

namespace kiru {

bool KiruPlacerRoleHandheld::CheckInputCollider(const Hits& hits) {
  for (const RayHit& hit : hits) {
    Ref<KiruHolderDecorator> holder = PutOnRoleCheck(hit);
    if (!holder) holder = GetHolderFilterCondition(hit);
    if (!holder) continue;

    const std::optional<int> area = holder->CanPlacerPutOnThisHolder(*this);
    // A refusal ends the search: holders further down the list are not tried.
    if (!area || !holder->SetPlacerOnHolder(hit, *this, *area, true)) return false;
    CurScene().ReorderAll(*holder);
    return true;
  }
  return false;
}

Ref<KiruHolderDecorator> KiruPlacerRoleHandheld::PutOnRoleCheck(const RayHit& hit) {
  for (const Ref<KiruHolderRoleNew>& role : KiruHolderRoleNew::AllRoles()) {
    // Invalid means that the collider is no part of this role's main body.
    if (role->RoleUnitView().MainBody().ColliderTypeOf(hit.collider) != EBodyColliderType::Invalid)
      return role;
  }
  return {};
}

}  // namespace kiru
