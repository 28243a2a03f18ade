#pragma once

#include "holders/hold_points.h"
#include "holders/kiru_holder_normal.h"
#include "interact/behaviour_kinds.h"

namespace kiru {

// The changing room's wall of pegs. It takes only its own few things, one to a peg: the hat on the children
// of "t_points", the coats on those of "l_points".
class KiruHolderChangingRoomCWall : public KiruHolderNormal {
 public:
  using KiruHolderNormal::KiruHolderNormal;

  // Answers as the normal holder that it is built on.
  EHolderType HolderType() const override { return EHolderType::Normal; }

  std::optional<int> CanPlacerPutOnThisHolder(Placer& placer) override;
  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;

 protected:
  void Init() override;
  void PlaceDefaultContent(Placer& placer, const DefaultContent& content) override {
    PlaceAsDroppedAt(placer, content);
  }
  void OnPlacerLeft(KiruIndex placer) override { PlacerNodes.Release(placer); }

 private:
  const std::vector<Ref<Node>>& PointsFor(const Placer& placer) const;
  void ResetPlacerPos(const Placer& placer);

  std::vector<Ref<Node>> tpoints, lpoints;
  TakenPoints PlacerNodes;
};

}  // namespace kiru
