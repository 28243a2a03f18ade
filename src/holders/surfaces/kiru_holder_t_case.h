#pragma once

#include "holders/surfaces/kiru_holder_area_dropper.h"

namespace kiru {

class Renderer;
class SortingGroup;
class SpriteMask;

// A case: what it holds shows only through the mask on its hold root.
class KiruHolderTCase : public KiruHolderAreaDropper {
 public:
  using KiruHolderAreaDropper::KiruHolderAreaDropper;

  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;

 protected:
  void Init() override;
  void OnPlacerLeft(KiruIndex placer) override;
  int ReOrderHoldedUnits(int baseOrder) override;

 private:
  void MaskContents();

  Ref<SpriteMask> mask;
  Ref<SortingGroup> sgroup;
  OrderedMap<KiruIndex, std::vector<Ref<Renderer>>> SpriteDict;
};

}  // namespace kiru
