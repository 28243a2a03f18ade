#pragma once

#include "engine/core/routine.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class Armature;

// A little fan who cheers, in one of three ways, when tapped or when left alone for a while.
class CheeringToy_CB final : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

 private:
  void SetUp() override;
  void AddEvent() override { ListenForTaps(&CheeringToy_CB::Cheer); }
  void Cheer();
  void CompleteHandle(const std::string& animation);
  Routine IdleRoutine();

  Ref<Armature> dbAnim;
  RoutineHandle idling_;
};

}  // namespace kiru
