#pragma once

#include "holders/surfaces/kiru_holder_area_dropper.h"

namespace kiru {

class Material;

// The pool's water. What lands in it splashes, bobs, and is seen through the water below its own water line.
class KiruHolderSwimmingPoolDropper : public KiruHolderAreaDropper {
 public:
  using KiruHolderAreaDropper::KiruHolderAreaDropper;

  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;
  void Dispose() override;

 protected:
  void InitNode() override;
  void AddEvent() override;
  void DropOverHandle(Placer& placer) override { ProcessPlacer(placer); }
  void RemovePlacerFromHolderHandle(KiruIndex placer) override;
  void OnPlacerLeft(KiruIndex placer) override;

 private:
  struct Swimmer {
    Tween bobbing, fading;
    // Its own copy. When that is destroyed, whatever still wears it looks plain again.
    Ref<Material> water;
  };

  void ProcessPlacer(Placer& placer);
  void LeaveWater(KiruIndex placer);
  void PlacePlacerAtPoolHandle(const DKValue<int, KiruIndex>& jump);
  void ChangeWaterColorHandle(int colorId);

  Ref<Node> waterline;
  OrderedMap<KiruIndex, Swimmer> swimmers_;
  int curColorInd = 0;
};

}  // namespace kiru
