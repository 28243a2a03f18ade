#pragma once

#include <optional>
#include <vector>

#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

// The coffee machine. Each child of "trigger" is an outlet, named by the drink it pours; at the first showing
// of the venue it tells the cups about them all. A tap on the open one of outlets 4 and 5 switches the fire,
// which opens the other.
class SeashoreCoffeeTrigger_CB final : public KiruCustomDecoratorBase {
 public:
  static constexpr int kFireOutlet = 3;    // the 4th child of "trigger": open while the fire burns
  static constexpr int kNoFireOutlet = 4;  // the 5th: open while it is out

  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  bool FireState() const { return fireState.value_or(false); }
  void SetFireState(bool burning);

 private:
  void SetUp() override;
  void AddEvent() override;
  void OnClickHandle(KiruGesture& gesture);
  void RegisterOutlets();

  Ref<Node> goFire;
  std::vector<Ref<Collider>> AllTriggers;
  Ref<Collider> colTrigger4, colTrigger5;
  std::optional<bool> fireState;
};

}  // namespace kiru
