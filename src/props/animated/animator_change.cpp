/*
 * Steps an animator through its row's triggers by taps and keeps a looping sound matched to it.
 * curInd picks both the trigger and the loop. Leaving stops the clip, and Resume starts the loop
 * of the same index.
 */
#include "props/animated/animator_change.h"

#include "engine/anim/animator.h"

namespace kiru {

void AnimatorChange_CB::SetUp() {
  KiruCustomDecoratorBase::SetUp();
  amt_phone = RequireInView<Animator>();
  curInd = CustomBehaviourCfg.relatedIntVal;
  amt_phone->SetTrigger(RowText(curInd));
}

void AnimatorChange_CB::AddEvent() {
  ListenForTaps(&AnimatorChange_CB::Advance);
  ListenForEveryShowing(&AnimatorChange_CB::Resume);
}

void AnimatorChange_CB::Advance() {
  curInd = NextRowTextIndex(curInd);
  ifTapped = true;
  amt_phone->SetTrigger(RowText(curInd));
  clip.Loop(ListedSound(curInd));
}

void AnimatorChange_CB::Resume() {
  // Every showing calls this, so a loop still held is left to play on.
  if (ifTapped && !clip.IsHeld()) clip.Loop(ListedSound(curInd));
}

void AnimatorChange_CB::StateReset() {
  KiruCustomDecoratorBase::StateReset();
  clip.Stop();
}

void AnimatorChange_CB::SceneToMinigame() {
  KiruCustomDecoratorBase::SceneToMinigame();
  clip.Stop();
}

void AnimatorChange_CB::MinigameToScene() {
  KiruCustomDecoratorBase::MinigameToScene();
  Resume();
}

}  // namespace kiru
