#pragma once

#include "holders/kiru_holder_decorator.h"

namespace kiru {

// A seat for one that is never full: the newcomer sits down, and whoever sat there falls off. The row must
// list the point area.
class KiruHolderReplacedOnce : public KiruHolderDecorator {
 public:
  using KiruHolderDecorator::KiruHolderDecorator;

  bool CanBeSelected(const UnitHit&, const UnitHits&) const override { return false; }
  std::optional<int> CanPlacerPutOnThisHolder(Placer& placer) override;
  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;

 protected:
  bool CanPlacerSizeAdaptHolderSize(const Placer&) const override { return true; }
  void PlaceDefaultContent(Placer& placer, const DefaultContent& content) override {
    PlaceAsDroppedAt(placer, content);
  }
  void SetPointTypeHolderPlacerPos(Placer& placer, Node& holdRoot) override;
  void RemovePlacerFromHolderHandle(KiruIndex placer) override;

  // Whether the held unit `origin` has to make way for `current`. Only the first that does is evicted.
  virtual bool RemoveOriginCondition(KiruIndex origin, KiruIndex current) const { return origin != current; }
  virtual void SetRoleAsSitPos(KiruIndex index);
  virtual void SetRoleAsStandupPos(KiruIndex index);

 private:
  void MakeWayFor(KiruIndex newcomer);
};

}  // namespace kiru
