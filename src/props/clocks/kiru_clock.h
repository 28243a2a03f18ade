#pragma once

#include "engine/core/routine.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

// Tells the time when tapped, and takes no tap until it has finished.
class KiruClock_CB final : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

 private:
  void AddEvent() override { ListenForTaps(&KiruClock_CB::OnClickHandle); }
  void OnClickHandle();

  RoutineHandle speaking_;
};

}  // namespace kiru
