#pragma once

#include "holders/kiru_holder_normal.h"
#include "holders/unit_motions.h"
#include "interact/behaviour_kinds.h"
#include "interact/segment_geometry.h"

namespace kiru {

// The high jump. What is put down on one side of "border", the line under the bar, leaps over to the other.
// "dir" points to the side in front, whose landing points are under "points/l"; those behind are under
// "points/r". The bar itself is a held unit, the cover, so that a jumper can pass from behind it to before
// it.
class KiruHolderPole : public KiruHolderNormal {
 public:
  using KiruHolderNormal::KiruHolderNormal;

  EHolderType HolderType() const override { return EHolderType::Pole; }

  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;

 protected:
  void Init() override;
  void AddEvent() override;
  void OnPlacerLeft(KiruIndex placer) override;
  std::vector<Ref<IKiruUnit>> GetOrderedPlacers() const override;

 private:
  // In drawing order.
  enum class Side { Behind, Cover, InFront };

  void OnSceneLoadedHandle(int sceneId);
  // None for a point from which the bar is not in the way.
  std::optional<Side> SideOf(Vec2 point) const;
  Routine JumpRoutine(Ref<Placer> placer, Side to);

  std::vector<Ref<Node>> lpoints, rpoints;
  // Known once the venue has been shown.
  std::optional<KiruInteractUtils::Segment> seg_border;
  Vec2 rayDir{0};
  OrderedMap<KiruIndex, Side> UnitPosDict;
  Owned<UnitMotions> jumps_ = Create<UnitMotions>();
};

}  // namespace kiru
