#pragma once

#include "holders/kiru_holder_decorator.h"

namespace kiru {

// Fixed furniture and floors. A role sits on its point and stands on its polygon.
class KiruHolderNormal : public KiruHolderDecorator {
 public:
  using KiruHolderDecorator::KiruHolderDecorator;

  // Kinds built on this one answer 6 too, unless they say otherwise.
  EHolderType HolderType() const override { return EHolderType::Normal; }
  bool CanBeSelected(const UnitHit&, const UnitHits&) const override { return false; }
  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;

 protected:
  void RemovePlacerFromHolderHandle(KiruIndex placer) override;
};

}  // namespace kiru
