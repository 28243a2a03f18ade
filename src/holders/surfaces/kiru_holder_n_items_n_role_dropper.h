#pragma once

#include "holders/surfaces/kiru_holder_area_dropper.h"

namespace kiru {

// A bench or a sofa: things stand on its line and roles sit on it.
class KiruHolderNItemsNRoleDropper : public KiruHolderAreaDropper {
 public:
  using KiruHolderAreaDropper::KiruHolderAreaDropper;

  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;

 protected:
  Vec2 LandingOffset(const Placer& placer) const override;
  void DropOverHandle(Placer& placer) override;
  void RemovePlacerFromHolderHandle(KiruIndex placer) override;
};

}  // namespace kiru
