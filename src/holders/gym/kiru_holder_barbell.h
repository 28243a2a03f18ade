#pragma once

#include <string>

#include "holders/hold_points.h"
#include "holders/kiru_holder_decorator.h"

namespace kiru {

// A bar that weight plates snap onto, at the children "1" to "4" of "points".
class KiruHolderBarbell : public KiruHolderDecorator {
 public:
  using KiruHolderDecorator::KiruHolderDecorator;

  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;

 protected:
  void Init() override;
  void PlaceDefaultContent(Placer& placer, const DefaultContent& content) override {
    PlaceAsDroppedAt(placer, content);
  }
  void OnPlacerLeft(KiruIndex placer) override { SetPosDict.Release(placer); }
  // The plate nearest to the middle is in front.
  std::vector<Ref<IKiruUnit>> GetOrderedPlacers() const override;

 private:
  // In order of preference; none for what is not a plate.
  std::vector<Ref<Node>> PointsFor(int unitId) const;

  // The children of "points", by name.
  OrderedMap<std::string, Ref<Node>> PointDict;
  TakenPoints SetPosDict;
};

}  // namespace kiru
