/*
 * Accepts arrows and nothing else, and switches their on-target state. It is set once the base
 * class has really placed the arrow, and cleared when the arrow leaves.
 */
#include "holders/range/kiru_holder_arrow_target.h"

#include "interact/kiru_interact_manager.h"
#include "interact/placers/range_placers.h"

namespace kiru {
namespace {

// A unit without the arrow behaviour is passed over.
void SetOnTarget(const IKiruUnit& unit, bool onTarget) {
  if (const auto arrow = unit.GetTargetBehaviourDecorator<KiruPlacerArrow>()) arrow->SetIfOnTarget(onTarget);
}

}  // namespace

std::optional<int> KiruHolderArrowTarget::CanPlacerPutOnThisHolder(Placer& placer) {
  if (placer.PlacerType() != EPlacerType::Arrow) return std::nullopt;
  return KiruHolderDecorator::CanPlacerPutOnThisHolder(placer);
}

Ref<Node> KiruHolderArrowTarget::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId,
                                                   bool ifOrder) {
  const Ref<Node> root = KiruHolderDecorator::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  if (root) SetOnTarget(placer, true);
  return root;
}

void KiruHolderArrowTarget::OnPlacerLeft(KiruIndex placer) {
  // The unit may no longer be found by its index, and then there is no look to reset.
  if (const Ref<IKiruUnit> unit = Interact().FindUnit(placer)) SetOnTarget(*unit, false);
}

}  // namespace kiru
