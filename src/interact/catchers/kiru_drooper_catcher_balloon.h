#pragma once

#include "interact/catchers/kiru_dropper_catcher_base.h"

namespace kiru {

// The ceiling against which full balloons come to rest. Nothing else lands on it.
class KiruDrooperCatcherBalloon : public KiruDropperCatcherBehaviourDecoratorBase {
 public:
  using KiruDropperCatcherBehaviourDecoratorBase::KiruDropperCatcherBehaviourDecoratorBase;

  bool CanBeSearched() const override { return false; }

 protected:
  void SetUp() override;
};

}  // namespace kiru
