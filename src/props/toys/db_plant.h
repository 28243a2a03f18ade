#pragma once

#include "engine/core/routine.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class Armature;

// The plainest toy: a figure that idles, and answers a tap with one animation and one sound.
// Row: relatedStrVals the idle animation and the reaction; relatedIntVal the sound.
class DBPlant_CB final : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

 private:
  void SetUp() override;
  void AddEvent() override { ListenForTaps(&DBPlant_CB::React); }
  void React();
  Routine ReactRoutine();

  Ref<Armature> dbAnim;
  RoutineHandle reacting_;
};

}  // namespace kiru
