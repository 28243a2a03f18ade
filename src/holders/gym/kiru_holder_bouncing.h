#pragma once

#include "holders/kiru_holder_decorator.h"

namespace kiru {

// The trampoline: whatever is put on it bounces until it is taken off.
class KiruHolderBouncing : public KiruHolderDecorator {
 public:
  using KiruHolderDecorator::KiruHolderDecorator;

  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;
  void Dispose() override;

 protected:
  void OnPlacerLeft(KiruIndex placer) override;

 private:
  void Bounce(KiruIndex unit, Ref<Node> node);
  void Fall(KiruIndex unit, Ref<Node> node, float rest);
  bool IsInView() const;

  // The rise, then the fall, of each unit on the bed; a unit is in one map at a time.
  OrderedMap<KiruIndex, Tween> BounceUpAnims, BounceDownAnims;
};

}  // namespace kiru
