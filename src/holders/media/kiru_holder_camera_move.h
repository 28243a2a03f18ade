#pragma once

#include "engine/core/routine.h"
#include "holders/kiru_holder_normal.h"
#include "interact/behaviour/ranged_drag_items.h"
#include "interact/behaviour_kinds.h"

namespace kiru {

// A piece of floor with cameras that can be wheeled about on it and that flash at a tap. They and the units
// that stand there are drawn in one order of depth. Author "target" before "holdRoot".
class KiruHolderCameraMove : public KiruHolderNormal {
 public:
  using KiruHolderNormal::KiruHolderNormal;

  EHolderType HolderType() const override { return EHolderType::MoveCam; }

  bool CanBeSelected(const UnitHit& hit, const UnitHits& hits) const override;

 protected:
  void Init() override;
  void AddEvent() override;
  // The corners of the range are no part of the picture.
  bool ReorderTraverseFilterCondition(const Node& node) const override;
  int ReOrderHoldedUnits(int baseOrder) override;

 private:
  void OnClickHandle(KiruGesture& gesture);

  Ref<Node> range;
  Owned<RangedDragItems> items_;
  RoutineHandle ClickRoutine;
};

}  // namespace kiru
