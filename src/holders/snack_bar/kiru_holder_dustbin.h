#pragma once

#include "engine/core/routine.h"
#include "engine/render/sprite_renderer.h"
#include "holders/kiru_holder_decorator.h"

namespace kiru {

// Swallows, one at a time, whatever has a rollback behaviour, and then leaves it to that: the thing goes home
// or is gone. It holds nothing. A thing can be snatched back until it has vanished.
class KiruHolderDustbin : public KiruHolderDecorator {
 public:
  using KiruHolderDecorator::KiruHolderDecorator;

  bool CanBeSelected(const UnitHit&, const UnitHits&) const override { return false; }
  std::optional<int> CanPlacerPutOnThisHolder(Placer& placer) override;
  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;
  void ReOrder(int baseOrder, bool ifSaveOrder) override;
  void Dispose() override;

 protected:
  void Init() override;
  void AddEvent() override;

 private:
  Routine RemoveUnitRoutine();
  void StartMoveDraggerHandle(KiruIndex unit);
  void EndSwallowing();

  Ref<SpriteRenderer> spImg, spCover;
  Ref<Node> goCover, trsRecycleRoot;
  Ref<Placer> curPlacer;
  // Free (it takes a throw), thrown in, swallowing, swallowed: one unit at a time.
  enum { kFree, kThrownIn, kSwallowing, kSwallowed };
  int process = kFree;
  RoutineHandle RollbackRoutine;
  Tween scaleTweener, moveTweener;
};

}  // namespace kiru
