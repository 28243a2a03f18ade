#pragma once

#include <deque>

#include "engine/core/routine.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

// Each tap sets off a fresh copy of the effect "target".
// Row: relatedStrVals[0] the seconds that a copy lasts; relatedIntVal the sound.
class PlayEffectImmediate_CB final : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

 private:
  struct Copy {
    Ref<Node> node;
    float madeAt;
  };

  void SetUp() override;
  void AddEvent() override { ListenForTaps(&PlayEffectImmediate_CB::SetOff); }
  void SetOff();
  Routine EffCtrlRoutine();

  Ref<Node> target;
  float EffDuration = 0;
  std::deque<Copy> PsEffDict;  // Oldest first.
  RoutineHandle clearing_;
};

// Each tap puffs a small cloud at "eff". Row: relatedIntVal the sound.
class PowderContainer_CB final : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

 private:
  void SetUp() override;
  void AddEvent() override { ListenForTaps(&PowderContainer_CB::Puff); }
  void Puff();

  Ref<Node> effroot;
};

}  // namespace kiru
