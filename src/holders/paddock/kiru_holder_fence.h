#pragma once

#include "holders/kiru_holder_normal.h"
#include "interact/behaviour_kinds.h"

namespace kiru {

class SpriteRenderer;

// A show-jumping fence, on which other fences can be stacked: each stands with its "basepoint" on the
// "pilepoint" of the one below. Only the sprite "target" is ordered.
class KiruHolderFence : public KiruHolderNormal {
 public:
  using KiruHolderNormal::KiruHolderNormal;

  // Answers as the normal holder that it is built on.
  EHolderType HolderType() const override { return EHolderType::Normal; }

  static const OrderedMap<KiruIndex, Ref<KiruHolderFence>>& AllFences();

  // The fence that stands on this one, if any.
  Ref<KiruHolderFence> PlacedFence() const { return AllFences().ValueOr(placedFenceInd); }
  // The fence from which the venue orders the stack again once this one has taken another: the one that
  // rootFenceInd leads down to. No fence is given a root, so that is the fence itself.
  KiruHolderFence& GetRootFence();

  bool CanBeSelected(const UnitHit&, const UnitHits&) const override { return true; }
  std::optional<int> CanPlacerPutOnThisHolder(Placer& placer) override;
  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;
  void ReOrder(int baseOrder, bool ifSaveOrder) override;

 protected:
  void Init() override;
  void OnDestroy() override;
  std::optional<int> PlaceTypeCheck(Placer&) override { return kPointArea; }
  void OnPlacerLeft(KiruIndex) override { placedFenceInd = {}; }

 private:
  // This fence and those above it; gives the last number used.
  int GetRealOrder(int baseOrder, bool ifSave);
  int SortSingleOrder(int order, bool ifSave);

  Ref<Node> pilepoint;
  Ref<SpriteRenderer> spTarget;
  Vec3 baseOffset{0};
  KiruIndex placedFenceInd;
  // The bottom of the stack that this fence is part of; none for a fence that is its own.
  KiruIndex rootFenceInd;
};

}  // namespace kiru
