#pragma once

#include "interact/behaviour/held_sound.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class Animator;

// A radio or a fan: each tap fires the next of its triggers, and may change the sound that it loops.
// Row: relatedStrVals the triggers, relatedIntVal the index of the first, relatedIntVals a loop for each.
// Out of sight it is silent, and it takes up its loop again when its venue is seen once more, so that what
// it plays always agrees with how it moves.
class AnimatorChange_CB final : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  void StateReset() override;
  void SceneToMinigame() override;
  void MinigameToScene() override;

 private:
  void SetUp() override;
  void AddEvent() override;
  void Advance();
  void Resume();

  Ref<Animator> amt_phone;
  int curInd = 0;
  bool ifTapped = false;  // the start state plays no sound
  HeldSound clip;
};

}  // namespace kiru
