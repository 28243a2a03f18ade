#pragma once

#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

// The base of props that a tap switches on and off.
// Row: relatedIntVal 0 to start on; relatedIntVals sounds, of which one plays each time that it comes on.
class ClickTriggerState_CB : public KiruCustomDecoratorBase {
 public:
  enum class ETriggetState { Invalid = 0, On = 1, Off = 2 };

  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  // Invalid until its venue is first shown.
  ETriggetState TriggerState() const { return triggerState; }
  void SetTriggerState(ETriggetState state);

 protected:
  void SetUp() override;
  void AddEvent() override;
  virtual void ChangeStateHandle(ETriggetState) {}
  virtual void OnClickHandle(const KiruGesture& gesture);

 private:
  void Start();

  ETriggetState triggerState = ETriggetState::Invalid;
  // What a finger touches it by.
  Ref<Collider> collider;
};

// Shows "target" while it is on.
class ClickTriggerShowHide_CB final : public ClickTriggerState_CB {
 public:
  using ClickTriggerState_CB::ClickTriggerState_CB;

 private:
  void SetUp() override;
  void ChangeStateHandle(ETriggetState state) override { target->SetActive(state == ETriggetState::On); }

  Ref<Node> target;
};

}  // namespace kiru
