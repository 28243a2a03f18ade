/*
 * Seats units at a point and lets a newcomer push out one that was there before. The base class
 * places the newcomer first, then MakeWayFor frees the old occupant that RemoveOriginCondition
 * picks, and events ask for the sitting or standing state.
 */
#include "holders/seats/kiru_holder_replaced_once.h"

#include "interact/kiru_interact_manager.h"
#include "interact/placers/kiru_placer_decorator_base.h"

namespace kiru {

std::optional<int> KiruHolderReplacedOnce::CanPlacerPutOnThisHolder(Placer& placer) {
  if (!AllowsUnit(placer)) return std::nullopt;
  return kPointArea;
}

void KiruHolderReplacedOnce::SetPointTypeHolderPlacerPos(Placer& placer, Node& holdRoot) {
  // Moves the whole unit so that its replace node meets the seat: a node at (4, 1) and a seat at
  // (5, 2) shift a root at (4, 0) to (5, 1).
  const Vec3 seatToPoint = holdRoot.Position() - placer.GetReplaceHolderPlacerNode()->Position();
  placer.TrsKiru()->SetPosition(placer.TrsKiru()->Position() + seatToPoint);
}

Ref<Node> KiruHolderReplacedOnce::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId,
                                                    bool ifOrder) {
  const Ref<Node> root = KiruHolderDecorator::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  if (!root) return {};
  MakeWayFor(placer.UnitIndex());
  SetRoleAsSitPos(placer.UnitIndex());
  return root;
}

// Runs after the newcomer is seated, so the condition has to tell the two apart. At most one unit
// is let go, and the loop ends there.
void KiruHolderReplacedOnce::MakeWayFor(KiruIndex newcomer) {
  for (const Ref<IKiruUnit>& unit : ContainedUnits().Values()) {
    if (!RemoveOriginCondition(unit->UnitIndex(), newcomer)) continue;
    unit->GetTargetBehaviourDecorator<Placer>()->SetHolder({});
    unit->TrsKiru()->SetParent(CurScene().KiruScene());
    LetFall(unit->UnitIndex());
    return;
  }
}

void KiruHolderReplacedOnce::RemovePlacerFromHolderHandle(KiruIndex placer) {
  KiruHolderDecorator::RemovePlacerFromHolderHandle(placer);
  SetRoleAsStandupPos(placer);
}

void KiruHolderReplacedOnce::SetRoleAsSitPos(KiruIndex index) {
  Events().Dispatch<EGameEvent::TRY_SET_ROLE_AS_SEATED_STATE>(index);
}

void KiruHolderReplacedOnce::SetRoleAsStandupPos(KiruIndex index) {
  Events().Dispatch<EGameEvent::TRY_SET_ROLE_STAND_FROM_SEATED_STATE>(index);
}

}  // namespace kiru
