#pragma once

#include "interact/behaviour/kiru_behaviour_decorator_base.h"

namespace kiru {

// The base of every prop: whatever answers a tap, a drag or an event in a way of its own.
class KiruCustomDecoratorBase : public KiruBehaviourDecoratorBase {
 public:
  KiruCustomDecoratorBase(Owned<IKiruUnit> inner, int behaviourId);

  ECustomType CustomType() const { return BehaviourKindOf<ECustomType>(BehaviourId()); }

  const kiruCustomBehaviourItem& CustomBehaviourCfg;

 protected:
  void SetUp() override { AddEvent(); }
};

}  // namespace kiru
