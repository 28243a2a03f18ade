#pragma once

#include "engine/core/routine.h"
#include "interact/draggers/kiru_dragger_decorator.h"

namespace kiru {

class Particles;

// A thing that sets its particles off again and again while it is carried.
class KiruDraggerPulseEffect : public KiruDraggerDecorator {
 public:
  using KiruDraggerDecorator::KiruDraggerDecorator;

  void OnBeginDragUnit(KiruGesture& gesture) override;
  void OnEndDragUnit(KiruGesture& gesture) override;

 protected:
  void SetUp() override;

 private:
  Routine PulseRoutine();

  Ref<Particles> ps_eff;
  RoutineHandle EffRoutine;
};

}  // namespace kiru
