#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "interact/behaviour/kiru_behaviour_decorator_base.h"

namespace kiru {

class SpriteRenderer;

// Marks a unit as food. It blushes when it is grilled, and loses the blush whenever anything is eaten.
class KiruEatableDecoratorBase : public KiruBehaviourDecoratorBase {
 public:
  using KiruBehaviourDecoratorBase::KiruBehaviourDecoratorBase;

  EEatType EatType() const { return BehaviourKindOf<EEatType>(BehaviourId()); }
  bool IfGrilled() const { return ifGrilled_; }

 protected:
  void SetUp() override { AddEvent(); }
  void AddEvent() override;

  // Hears of every food.
  virtual void UnitBeenEatenHandle(KiruIndex /*food*/) { ResetGrilledState(); }
  void ResetGrilledState();

 private:
  void FoodBeenGrilledHandle();

  bool ifGrilled_ = false;
  std::vector<Ref<SpriteRenderer>> allSprites;
  std::vector<Tween> grillTweeners;
};

// Once eaten, it asks its rollback behaviour to take it away.
class KiruEatableNormal : public KiruEatableDecoratorBase {
 public:
  using KiruEatableDecoratorBase::KiruEatableDecoratorBase;

 protected:
  void UnitBeenEatenHandle(KiruIndex food) override;
};

// Once eaten, it stays where it is, shrunk to nothing.
class KiruEatableWithNothing : public KiruEatableDecoratorBase {
 public:
  using KiruEatableDecoratorBase::KiruEatableDecoratorBase;
};

}  // namespace kiru
