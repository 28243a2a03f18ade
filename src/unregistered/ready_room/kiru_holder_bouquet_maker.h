#pragma once

#include "holders/surfaces/kiru_holder_area_dropper.h"

namespace kiru {

// Makes a bouquet of two different flowers. When a flower comes to rest in it beside one that it pairs with,
// both go home and the bouquet drops out from where the partner stood.
class KiruHolderBouquetMaker : public KiruHolderAreaDropper {
 public:
  using KiruHolderAreaDropper::KiruHolderAreaDropper;

  // Either order; false, and 0, for a pair that makes nothing.
  static bool GetMixerBouquet(int a, int b, int& bouquetId);

  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;

 protected:
  void DropOverHandle(Placer& placer) override { PutOnCheck(placer); }

 private:
  void PutOnCheck(Placer& placer);
};

}  // namespace kiru
