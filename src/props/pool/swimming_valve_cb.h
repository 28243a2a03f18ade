#pragma once

#include "engine/anim/tween.h"
#include "interact/behaviour/held_sound.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class Particles;

// A tap whose handle "valve" turns the water on and off: its particles, and the loop relatedIntVal. Out of
// sight the water runs on in silence.
class SwimmingValve_CB : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  // Whether the water runs, out of sight too.
  bool WaterState() const { return waterState; }

  void StateReset() override;
  void SceneToMinigame() override { StateReset(); }
  void MinigameToScene() override { Resume(); }

 protected:
  void SetUp() override;
  void AddEvent() override;

 private:
  void OnClickHandle();
  void SetWaterState(bool on);
  // The water that ran when the venue was left runs on, with its sound.
  void Resume();

  Ref<Node> trs_valve;
  std::vector<Ref<Particles>> particles;
  Tween valveTweener;
  HeldSound waterClip;
  bool waterState = false;
  bool ifExitPlaying = false;
};

}  // namespace kiru
