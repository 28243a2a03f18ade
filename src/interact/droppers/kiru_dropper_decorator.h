#pragma once

#include "engine/core/routine.h"
#include "interact/behaviour/fall_and_bounce.h"
#include "interact/behaviour/kiru_behaviour_decorator_base.h"

namespace kiru {

class KiruDropperCatcherBehaviourDecoratorBase;

// Lets a unit that no holder took fall onto the nearest catcher, and ride there until it is picked up.
class KiruDropperDecorator : public KiruBehaviourDecoratorBase {
 public:
  using Catcher = KiruDropperCatcherBehaviourDecoratorBase;

  KiruDropperDecorator(Owned<IKiruUnit> inner, int behaviourId);

  virtual EDropperType DropType() const { return BehaviourKindOf<EDropperType>(BehaviourId()); }
  // What it rides on, from the first frame of its fall.
  Ref<Catcher> DropperCatcher() const { return catcher_; }
  void SetCatcher(Ref<Catcher> catcher) { catcher_ = catcher; }
  // Where the root is to land.
  Vec2 DropperPos() const { return landing_; }
  bool IsFalling() const { return static_cast<bool>(DropRoutine); }
  // The step of the last fall, which a pick-up leaves where it was, and the tweens still running.
  const FallProgress& Fall() const { return fall_; }
  // Puts a falling unit where it was falling to, on its catcher, at once and without a sound.
  void FinishFall();
  // The height by which its catcher sorts it: during a fall, the height it will have.
  float DropperOrderCondition() const;
  void StopAnimation();

  bool IsStoredInSceneUnits() const override;
  void Dispose() override;

  const kiruDropperBehaviourItem& DropperBehaviourCfg;

 protected:
  void SetUp() override { AddEvent(); }
  void AddEvent() override;

  // Empty when there is nowhere to land.
  virtual Ref<Catcher> CanFindAValidDropperCatcher() const;
  virtual void DropToTheDropperCatcher(Catcher& catcher);
  // The unit has touched the ground and is about to bounce.
  virtual void OnFirstDropHandle();
  virtual void OnDropOverHandle(Catcher&) {}

 private:
  Routine AnimRoutine(Ref<Catcher> catcher);
  void UnitPlaceFailedTryToDropHandle();
  void StopAimHandle();
  void RemoveDropperDataHandle();

  Ref<Catcher> catcher_;
  // Where the fall under way goes. It rides there from the fall's second frame on.
  Ref<Catcher> fallTarget_;
  Vec2 landing_{0};
  RoutineHandle DropRoutine;
  FallProgress fall_;
};

}  // namespace kiru
