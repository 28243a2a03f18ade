/*
 * Adds sitting to the area dropper. Each override leaves the placing or removing to the base, then
 * deals with roles: one put down away from the drop area is shifted from feet to seat and
 * announced as seated, and one that leaves is announced as standing.
 */
#include "holders/surfaces/kiru_holder_n_items_n_role_dropper.h"

#include "roles/holders/kiru_holder_role.h"
#include "roles/placers/kiru_placer_role.h"

namespace kiru {

Ref<Node> KiruHolderNItemsNRoleDropper::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId,
                                                          bool ifOrder) {
  const Ref<Node> root = KiruHolderAreaDropper::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  // Things, and roles whose hit is on the drop area, keep the base's placement as it is.
  if (!root || IsOnDropArea(hit) || !placer.IsRole()) return root;
  // It sits down where its feet were put. With no hit it comes back to where it sat before.
  if (hit) {
    // With the feet at y 1 and the seat node at y 3 this is -2, so the unit moves down 2 and the
    // seat node comes to where the feet were.
    const Vec3 seatToFeet =
        placer.TrsDropRoot()->Position() - placer.GetReplaceHolderPlacerNode()->Position();
    placer.TrsKiru()->SetPosition(placer.TrsKiru()->Position() + seatToFeet);
  }
  DropOverHandle(placer);
  return root;
}

Vec2 KiruHolderNItemsNRoleDropper::LandingOffset(const Placer& placer) const {
  const auto role = placer.GetTargetBehaviourDecorator<KiruPlacerRole>();
  return role ? role->RoleSitOffset : KiruHolderAreaDropper::LandingOffset(placer);
}

void KiruHolderNItemsNRoleDropper::DropOverHandle(Placer& placer) {
  if (placer.IsRole()) Events().Dispatch<EGameEvent::TRY_SET_ROLE_AS_SEATED_STATE>(placer.UnitIndex());
}

void KiruHolderNItemsNRoleDropper::RemovePlacerFromHolderHandle(KiruIndex placer) {
  KiruHolderAreaDropper::RemovePlacerFromHolderHandle(placer);
  if (KiruHolderRoleNew::IsAmongRoles(placer)) {
    Events().Dispatch<EGameEvent::TRY_SET_ROLE_STAND_FROM_SEATED_STATE>(placer);
  }
}

}  // namespace kiru
