#pragma once

#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class KiruDraggerDecorator;

// Two small lawn props that read nothing of their rows.

// A cake cart that never runs out: a drag that starts on the cart pulls out a new cake under the finger and
// carries it on. The cakes stay in the venue.
class LawnCartCake_CB final : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  void Dispose() override;

 private:
  void AddEvent() override;
  void OnBeginDragHandle(KiruGesture& gesture);
  void OnDraggingHandle(KiruGesture& gesture);
  void OnDragEndHandle(KiruGesture& gesture);
  bool IsOwnFinger(const KiruGesture& gesture) const;
  bool IsHandingOver() const;

  Ref<IKiruUnit> CurCreateUnit;
  Ref<KiruDraggerDecorator> draggerUnit;
  Owned<KiruGesture> newGesture;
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
