#pragma once

#include "engine/core/routine.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class Animator;

// A hanging plant that shakes when tapped, and takes no further tap until the shake has played through. Its
// animator, the first in the view, has the triggers "name" (at rest) and "shake". Row: relatedIntVal the
// tap's sound, 0 for none.
class ReadyroomTopPlant_CB : public KiruCustomDecoratorBase {
 public:
  static constexpr const char* IDLE_ANIM_NAME = "name";
  static constexpr const char* SHAKE_ANIM_NAME = "shake";

  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  bool IsShaking() const { return process == kShaking; }

 protected:
  void SetUp() override;
  void AddEvent() override;

 private:
  enum Step { kStart = 0, kReady = 1, kShaking = 2 };

  void OnClickHandle();
  Routine PlantRoutine();

  Ref<Animator> amtPlant;
  int process = kStart;
  RoutineHandle AnimRoutine;
};

}  // namespace kiru
