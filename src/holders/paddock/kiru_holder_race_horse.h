#pragma once

#include "engine/anim/armature.h"
#include "holders/seats/kiru_holder_replaced_once.h"
#include "holders/unit_motions.h"

namespace kiru {

// A horse, which carries one rider and one saddle. The saddle's unit is hidden while it is on: the armature
// shows it instead, and the node "saddle" is where a finger can pull it off.
class KiruHolderRaceHorse : public KiruHolderReplacedOnce {
 public:
  using KiruHolderReplacedOnce::KiruHolderReplacedOnce;

  // Each horse's mouth, the collider "eat".
  static const OrderedMap<KiruIndex, Ref<Collider>>& HorseEatDict();

  bool CanBeSelected(const UnitHit&, const UnitHits&) const override { return true; }
  std::optional<int> CanPlacerPutOnThisHolder(Placer& placer) override;
  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;

  // Empty while the horse is bare.
  Ref<IKiruUnit> CurSaddle() const { return ContainedUnits().ValueOr(curSaddle); }
  // The horse is bare again and the saddle's unit shows, still held until its own drag begins.
  void DragOutSaddle();

 protected:
  void Init() override;
  bool RemoveOriginCondition(KiruIndex origin, KiruIndex current) const override;

 private:
  void SetAsDefaultSaddle();
  void ChangeSaddle(Placer& placer);
  void DropToFeet(Placer& oldSaddle);
  // The holder that the horse stands on, if any, and the area there.
  std::pair<Ref<KiruHolderDecorator>, int> Ground() const;

  Slot saddleSlot;
  Ref<Node> saddle;
  KiruIndex curSaddle;
  Owned<UnitMotions> drops_ = Create<UnitMotions>();
};

}  // namespace kiru
