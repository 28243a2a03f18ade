#pragma once

#include "engine/core/routine.h"
#include "interact/behaviour/held_sound.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class Armature;

// Pours the colour relatedIntVal into the pool when it is tapped. Only one valve pours at a time.
class SwimmingPoolValve_CB : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  // A pour that the child can no longer see ends at once, with its colour, rather than going on in silence.
  void StateReset() override;
  void SceneToMinigame() override;
  // Ends a pour in progress, whichever valve it is, as the valves pour as one.
  void Dispose() override;

 protected:
  void SetUp() override;
  void AddEvent() override;

 private:
  void OnClickHandle();
  Routine AnimRoutine();
  void FinishPour();

  Ref<Armature> dbValve;
  HeldSound waterClip;
  bool ifPouring = false;
  bool ifColoured = false;  // the pour has reached the water
};

}  // namespace kiru
