#pragma once

#include "holders/kiru_holder_decorator.h"

namespace kiru {

// Fixed furniture and floors. A role sits on its point and stands on its polygon.
class KiruHolderNormal : public KiruHolderDecorator {
 public:
  using KiruHolderDecorator::KiruHolderDecorator;

  bool CanBeSelected(const UnitHit&, const UnitHits&) const override { return false; }
  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;

 protected:
  void RemovePlacerFromHolderHandle(KiruIndex placer) override;
};

}  // namespace kiru
