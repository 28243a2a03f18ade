#pragma once

#include "holders/kiru_holder_decorator.h"
#include "holders/unit_motions.h"

namespace kiru {

// The hoop. A ball put in it falls through to "drop", passes to the floor, and bounces once.
class KiruHolderBasketballFrame : public KiruHolderDecorator {
 public:
  using KiruHolderDecorator::KiruHolderDecorator;

  bool CanBeSelected(const UnitHit&, const UnitHits&) const override { return false; }
  // Refuses everything while the ground changes.
  std::optional<int> CanPlacerPutOnThisHolder(Placer& placer) override;
  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;

 protected:
  void Init() override;
  void AddEvent() override;

 private:
  // The ball court's ground or, in a venue without it, whatever the hoop stands on. Throws when there is
  // neither.
  KiruHolderDecorator& FloorHolder();
  Routine AnimRoutine(Ref<Placer> placer);
  void HandToFloor(Placer& placer);

  Ref<Node> drop;
  Ref<KiruHolderDecorator> floorHolder;  // Found on first use.
  bool ifChanging = false;
  Owned<UnitMotions> drops_ = Create<UnitMotions>();
};

}  // namespace kiru
