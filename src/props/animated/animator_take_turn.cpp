/*
 * Plays an animator's states one at a time, a tap for each. Start opens the way for taps at the
 * first showing, and ChangeRoutine calls the subclass's hooks before and after each play.
 */
#include "props/animated/animator_take_turn.h"

#include "engine/anim/animator.h"
#include "engine/anim/waits.h"

namespace kiru {

void AnimatorTakeTurn_CB::SetUp() {
  KiruCustomDecoratorBase::SetUp();
  amt_target = TrsKiru()->Require<Animator>("target");
}

void AnimatorTakeTurn_CB::AddEvent() {
  ListenForTaps(&AnimatorTakeTurn_CB::TakeTurn);
  ListenForFirstShowing(&AnimatorTakeTurn_CB::Start);
}

void AnimatorTakeTurn_CB::Start() {
  ifInit = true;
  if (CustomBehaviourCfg.relatedIntVal == DEF_VAL) return InitStateHandle();
  changing_ = StartRoutine(*this, ChangeRoutine());
}

void AnimatorTakeTurn_CB::TakeTurn() {
  // A tap during a change is dropped, not queued, and curAmtInd stays put.
  if (!ifInit || changing_) return;
  curAmtInd = NextRowTextIndex(curAmtInd);
  changing_ = StartRoutine(*this, ChangeRoutine());
}

Routine AnimatorTakeTurn_CB::ChangeRoutine() {
  Routine change = TriggerThrough(amt_target, RowText(curAmtInd));
  PlayListedSound(curAmtInd);
  BeginChangeHandle();
  co_await change;
  StateChangedHandle();
}

}  // namespace kiru
