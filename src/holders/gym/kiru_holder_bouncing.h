#pragma once

#include "holders/kiru_holder_decorator.h"

namespace kiru {

// The trampoline: whatever is put on it bounces until it is taken off.
class KiruHolderBouncing : public KiruHolderDecorator {
 public:
  using KiruHolderDecorator::KiruHolderDecorator;

  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;

 protected:
  void OnPlacerLeft(KiruIndex placer) override;

 private:
  void Bounce(KiruIndex unit, Ref<Node> node);
  bool IsInView() const;

  OrderedMap<KiruIndex, Tween> bounces_;
};

}  // namespace kiru
