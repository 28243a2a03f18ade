/*
 * Adds seating for roles to a normal holder. The base class does the placing; a role let go over
 * the role collider is then moved so that its seat lies on the line between two nodes. A role put
 * down elsewhere on the bench is not moved, yet it too is announced as seated.
 */
#include "holders/stadium/kiru_holder_n_role_n_items.h"

#include "holders/landing_line.h"
#include "interact/kiru_interact_manager.h"
#include "roles/placers/kiru_placer_role.h"

namespace kiru {

using Bench = KiruHolderNRoleNItems;

void Bench::Init() {
  KiruHolderNormal::Init();
  min = TrsKiru()->Require("min");
  max = TrsKiru()->Require("max");
  roleCollider = TrsKiru()->Require<Collider>("rolecollider");
}

bool Bench::GetHolderFilterCondition(const Placer& placer, const RayHit& hit) const {
  return (hit.collider == roleCollider && placer.PlacerType() == EPlacerType::RolePlacer) ||
         KiruHolderNormal::GetHolderFilterCondition(placer, hit);
}

Ref<Node> Bench::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) {
  const Ref<Node> root = KiruHolderNormal::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  const auto role = placer.GetTargetBehaviourDecorator<KiruPlacerRole>();
  if (!root || !role) return root;
  if (hit.collider == roleCollider) {
    // The seat, not the root, has to meet the line, so the seat's offset is subtracted: a line
    // point of (5, 3) and an offset of (0, 2) put the root at (5, 1).
    role->TrsKiru()->SetXY(GetRoleSitPos(role->RoleSitNode->Position()) - role->RoleSitOffset);
    // Beside any friend already on that seat, on the bench still.
    MakeRoomFor(placer, min->Position().x - role->RoleSitOffset.x, max->Position().x - role->RoleSitOffset.x);
    // MakeRoomFor may have moved the role sideways, so its seat is fitted to the line again from
    // the new place.
    role->TrsKiru()->SetXY(GetRoleSitPos(role->RoleSitNode->Position()) - role->RoleSitOffset);
  }
  Events().Dispatch<EGameEvent::TRY_SET_ROLE_AS_SEATED_STATE>(role->UnitIndex());
  return root;
}

Vec2 Bench::GetRoleSitPos(Vec2 seat) const {
  return LandingLine{min->Position(), max->Position()}.PointFor(seat);
}

void Bench::RemovePlacerFromHolderHandle(KiruIndex placer) {
  KiruHolderNormal::RemovePlacerFromHolderHandle(placer);
  const Ref<IKiruUnit> unit = Interact().FindUnit(placer);
  if (unit && unit->IsRole()) Events().Dispatch<EGameEvent::TRY_SET_ROLE_STAND_FROM_SEATED_STATE>(placer);
}

}  // namespace kiru
