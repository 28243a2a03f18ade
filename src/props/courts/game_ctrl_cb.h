#pragma once

#include <vector>

#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class Animator;

// The ball court's selector. Each child of its root is a button, named by the id of the ground that it asks
// for. The last one tapped is lit, whether or not the ground was free to change.
class GameCtrl_CB : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

 protected:
  void SetUp() override;
  void AddEvent() override;

 private:
  struct TriggerItem {
    Ref<Node> Root;
    int game;
    Ref<Collider> collider;
    Ref<Animator> animator;
    Ref<Node> flare;
  };

  void OnClickHandle(const KiruGesture& gesture);

  std::vector<TriggerItem> triggers;
};

}  // namespace kiru
