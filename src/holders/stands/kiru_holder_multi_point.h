#pragma once

#include "holders/hold_points.h"
#include "holders/kiru_holder_decorator.h"

namespace kiru {

// A rack: each thing goes to the nearest free child of "points", or to the first when all are taken. The row
// lists the polygon area.
class KiruHolderMultiPoint : public KiruHolderDecorator {
 public:
  using KiruHolderDecorator::KiruHolderDecorator;

  bool CanBeSelected(const UnitHit&, const UnitHits&) const override { return false; }
  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;

 protected:
  void Init() override;
  void PlaceDefaultContent(Placer& placer, const DefaultContent& content) override {
    PlaceAsDroppedAt(placer, content);
  }
  void OnPlacerLeft(KiruIndex placer) override { SetPosDict.Release(placer); }

  // Puts the unit on the point chosen for it.
  virtual void RedirectPlacerPos(Placer& placer, Vec3 pointPos);

 private:
  std::vector<Ref<Node>> AllPoints;
  TakenPoints SetPosDict;
};

}  // namespace kiru
