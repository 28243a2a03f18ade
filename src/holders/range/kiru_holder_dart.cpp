#include "holders/range/kiru_holder_dart.h"

#include "interact/placers/range_placers.h"

namespace kiru {
namespace {

// A dart that sticks is lowered by this much, which brings its tip to the height where its root was let go.
Vec2 TipRise(const KiruPlacerDart& dart) { return {0, dart.InsertPointOffset.y}; }

}  // namespace

std::optional<int> KiruHolderDart::PlaceTypeCheck(Placer& placer) {
  const auto dart = placer.GetTargetBehaviourDecorator<KiruPlacerDart>();
  if (!dart) return KiruHolderNormal::PlaceTypeCheck(placer);
  const Vec2 tip = Vec2(dart->insertPoint->Position()) - TipRise(*dart);
  return TriggerInfo.IsAt(tip) ? FirstSharedArea(placer) : std::nullopt;
}

Ref<Node> KiruHolderDart::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) {
  const Ref<Node> root = KiruHolderNormal::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  const auto dart = placer.GetTargetBehaviourDecorator<KiruPlacerDart>();
  if (!root || !dart) return root;
  dart->SetAsInsertState();
  dart->TrsKiru()->SetXY(Vec2(dart->TrsKiru()->Position()) - TipRise(*dart));
  return root;
}

}  // namespace kiru
