#pragma once

#include "holders/kiru_holder_decorator.h"

namespace kiru {

// Takes arrows only, which show their stuck look while they are in it.
class KiruHolderArrowTarget : public KiruHolderDecorator {
 public:
  using KiruHolderDecorator::KiruHolderDecorator;

  std::optional<int> CanPlacerPutOnThisHolder(Placer& placer) override;
  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;

 protected:
  void OnPlacerLeft(KiruIndex placer) override;
};

}  // namespace kiru
