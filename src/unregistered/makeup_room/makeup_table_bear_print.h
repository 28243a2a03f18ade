#pragma once

#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class Particles;

// The make-up table: a tap on its mirror shows or hides a bear's paw print, and tells the bear statue.
class MakeupTableBearPrint_CB final : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  // Only the mirror takes a touch.
  bool CanBeSelected(const UnitHit& hit, const UnitHits& hits) const override;

 private:
  void SetUp() override;
  void AddEvent() override { ListenForTaps(&MakeupTableBearPrint_CB::ClickHandle); }
  void ClickHandle(const KiruGesture& gesture);

  Ref<Node> goBearPrint;
  Ref<Collider> colMirror;
  Ref<Particles> psFlare;
};

}  // namespace kiru
