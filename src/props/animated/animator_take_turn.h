#pragma once

#include "engine/core/routine.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class Animator;

// Each tap plays the next state of the animator on "target", and taps are ignored until it has played
// through. Row: relatedStrVals the states, relatedIntVals a sound for each. Unless relatedIntVal is DEF_VAL,
// the first state plays by itself when the venue is first shown.
class AnimatorTakeTurn_CB : public KiruCustomDecoratorBase {
 public:
  static constexpr int DEF_VAL = -1;

  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

 protected:
  void SetUp() override;
  void AddEvent() override;

  // It starts at rest in its first state.
  virtual void InitStateHandle() {}
  virtual void BeginChangeHandle() {}
  virtual void StateChangedHandle() {}

  int curAmtInd = 0;

 private:
  void Start();
  void TakeTurn();
  Routine ChangeRoutine();

  Ref<Animator> amt_target;
  bool ifInit = false;
  RoutineHandle changing_;
};

}  // namespace kiru
