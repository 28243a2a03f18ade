/*
 * Adds seating to the base holder: a unit placed on a point is announced for sitting down, and a
 * unit that is picked up for standing up.
 */
#include "holders/kiru_holder_normal.h"

#include "interact/placers/kiru_placer_decorator_base.h"

namespace kiru {

Ref<Node> KiruHolderNormal::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId,
                                              bool ifOrder) {
  const Ref<Node> root = KiruHolderDecorator::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  // Only a role answers; the same goes for standing up.
  if (root && holdTypeId == kPointArea)
    Events().Dispatch<EGameEvent::TRY_SET_ROLE_AS_SEATED_STATE>(placer.UnitIndex());
  return root;
}

void KiruHolderNormal::RemovePlacerFromHolderHandle(KiruIndex placer) {
  // The base goes first, so the unit is out of ContainedUnits by the time listeners hear of it.
  KiruHolderDecorator::RemovePlacerFromHolderHandle(placer);
  Events().Dispatch<EGameEvent::TRY_SET_ROLE_STAND_FROM_SEATED_STATE>(placer);
}

}  // namespace kiru
