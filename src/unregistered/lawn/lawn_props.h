#pragma once

#include "interact/behaviour/kiru_custom_decorator_base.h"
#include "props/sources/drag_inf_units.h"

namespace kiru {

// Two small lawn props that read nothing of their rows.

// A cake cart that never runs out: a drag that starts on the cart pulls out a new cake under the finger and
// carries it on. The cakes stay in the venue.
class LawnCartCake_CB final : public DragInfUnits_CB {
 public:
  using DragInfUnits_CB::DragInfUnits_CB;

 private:
  std::optional<int> HandedOutUnitId(const KiruGesture& gesture) const override;
  void PlayHandOutSound() const override {}
};

// A string of fairy lights that a tap switches on and off; "light" shows while they are on. They start off.
class LawnColorfulLight_CB final : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  bool IfOn() const { return ifOn; }
  void ChangeState(bool state);

 private:
  void SetUp() override;
  void AddEvent() override { ListenForTaps(&LawnColorfulLight_CB::OnClickHandle); }
  void OnClickHandle() { ChangeState(!ifOn); }

  Ref<Node> goFlare, goLight;
  bool ifOn = false;
};

}  // namespace kiru
