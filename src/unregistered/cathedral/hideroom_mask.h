#pragma once

#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

// Covers the hidden room with "mask" while the cathedral's locked door is shut. Until the door first says how
// it stands, the mask stays as drawn.
class CathedralHideroomMask_CB : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  // The mask takes every touch, so that nothing behind it can be reached.
  bool CanBeSelected(const UnitHit&, const UnitHits&) const override { return true; }

 private:
  void SetUp() override;
  void AddEvent() override;
  void DoorStateHandle(bool open) { goMask->SetActive(!open); }

  Ref<Node> goMask;
};

}  // namespace kiru
