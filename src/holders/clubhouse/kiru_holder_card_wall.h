#pragma once

#include "holders/kiru_holder_normal.h"
#include "interact/behaviour_kinds.h"

namespace kiru {

// A pinboard for postcards. Each is pinned a little askew between the corners "min" and "max", over the older
// ones.
class KiruHolderCardWall : public KiruHolderNormal {
 public:
  using KiruHolderNormal::KiruHolderNormal;

  // Answers as the normal holder that it is built on.
  EHolderType HolderType() const override { return EHolderType::Normal; }

  std::optional<int> CanPlacerPutOnThisHolder(Placer& placer) override;
  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;

 protected:
  void Init() override;
  void RemovePlacerFromHolderHandle(KiruIndex placer) override;
  // In the order of arrival.
  std::vector<Ref<IKiruUnit>> GetOrderedPlacers() const override { return ContainedUnits().Values(); }

 private:
  Ref<Node> min, max;
};

}  // namespace kiru
