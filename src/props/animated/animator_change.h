#pragma once

#include "interact/behaviour/held_sound.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class Animator;

// A radio or a fan: each tap fires the next of its triggers, and may change the sound that it loops.
// Row: relatedStrVals the triggers, relatedIntVal the index of the first, relatedIntVals a loop for each.
class AnimatorChange_CB final : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  void StateReset() override;
  void SceneToMinigame() override;

 private:
  void SetUp() override;
  void AddEvent() override { ListenForTaps(&AnimatorChange_CB::Advance); }
  void Advance();

  Ref<Animator> amt_phone;
  int curInd = 0;
  HeldSound clip;
};

}  // namespace kiru
