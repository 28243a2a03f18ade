#pragma once

#include "engine/anim/tween.h"
#include "framework/data/unit_id.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class KiruHolderDecorator;

// A pitching machine: each tap sends a new ball from "output" bouncing to the left, onto the floor whose unit
// row relatedIntVal names.
class BaseballShooter_CB final : public KiruCustomDecoratorBase {
 public:
  static constexpr UnitId BASEBALL_UNIT_ID{18084};

  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  void StateReset() override;
  void Dispose() override;

 private:
  void SetUp() override;
  void AddEvent() override;
  void FindFloor();
  void Shoot();
  void Fly(IKiruUnit& ball, Vec3 from, Vec3 to);
  void CatchInFlight(KiruIndex unit);
  void LandAll();

  Ref<Node> output;
  Ref<KiruHolderDecorator> floorHolder;
  OrderedMap<KiruIndex, Tween> BallDict;
};

}  // namespace kiru
