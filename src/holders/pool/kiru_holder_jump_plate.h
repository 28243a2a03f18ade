#pragma once

#include "holders/kiru_holder_decorator.h"

namespace kiru {

// A starting block. A role stands on it; a thing leaps to a random spot between "min" and "max", and is
// handed to the pool whose unit row is relatedIntVal.
class KiruHolderJumpPlate : public KiruHolderDecorator {
 public:
  using KiruHolderDecorator::KiruHolderDecorator;

  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;
  // Lands every leap at once.
  void StateReset() override;

 protected:
  void Init() override;
  void OnPlacerLeft(KiruIndex placer) override;

 private:
  void Jump(Placer& placer);

  Ref<Node> min, max;
  OrderedMap<KiruIndex, Tween> JumpDGDict;
};

// A block from which nothing leaps.
class KiruHolderLeftJumpPlate : public KiruHolderDecorator {
 public:
  using KiruHolderDecorator::KiruHolderDecorator;
};

}  // namespace kiru
