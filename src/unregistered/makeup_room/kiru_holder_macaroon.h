#pragma once

#include <vector>

#include "holders/hold_points.h"
#include "holders/kiru_holder_decorator.h"

namespace kiru {

// A macaroon stand: each thing put on it snaps to the nearest free child of "points", turned as that point
// is, and when every point is taken it takes no more. The row lists the polygon area.
class KiruHolderMacaroon final : public KiruHolderDecorator {
 public:
  using KiruHolderDecorator::KiruHolderDecorator;

  bool CanBeSelected(const UnitHit&, const UnitHits&) const override { return false; }
  std::optional<int> CanPlacerPutOnThisHolder(Placer& placer) override;
  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;

  // The point that each held unit is on.
  const OrderedMap<KiruIndex, int>& Indexes() const { return Indexes_; }

 private:
  void Init() override;
  void PlaceDefaultContent(Placer& placer, const DefaultContent& content) override;
  void RollbackUnitInternal(IKiruUnit& unit, std::optional<bool> ifSmoke) override;
  void OnPlacerLeft(KiruIndex placer) override;

  std::vector<Ref<Node>> ValidNodes;
  OrderedMap<KiruIndex, int> Indexes_;
  TakenPoints taken_;
  bool rollingBack_ = false;
};

}  // namespace kiru
