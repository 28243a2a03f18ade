#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "engine/physics/query.h"
#include "holders/kiru_holder_decorator.h"
#include "interact/draggers/kiru_dragger_decorator.h"
#include "interact/kiru_interact_manager.h"

namespace kiru {

class SpriteRenderer;

// The juice bar's blender: it shows the juice of the last fruit put in, and while anything stands on it every
// jug takes that fruit too. It holds as its row says.
class KiruHolderFruitMixer final : public KiruHolderDecorator {
 public:
  // The fruit it starts with.
  static constexpr int kFirstFruit = 12062;

  using KiruHolderDecorator::KiruHolderDecorator;

  bool CanBeSelected(const UnitHit&, const UnitHits&) const override { return false; }
  int CurFruitIngredient() const { return curFruitIngredient; }
  void SetCurFruitIngredient(int fruit);
  // 0 starting, 1 ready, 2 a fruit waits to be blended.
  int Process() const { return process; }

  void Dispose() override;

 private:
  void SetUp() override;
  void AddEvent() override;
  void TryToMixJuiceHandle(int fruit);
  Routine MixerRoutine();

  Ref<SpriteRenderer> spImg, spJuice;
  int curFruitIngredient = 0;
  int newJuiceId = 0;
  int process = 0;
  RoutineHandle AnimRoutine;
};

// A dragger that, while dragged, looks every few frames whether it hovers over a unit of one row, and then
// fires. T is the behaviour of that unit that it looks for.
template <class T>
class KiruDraggerFirePowder : public KiruDraggerDecorator {
 public:
  static constexpr int Validate_Rate = 10;

  using KiruDraggerDecorator::KiruDraggerDecorator;

  void OnDraggingUnit(KiruGesture& gesture) override;

 protected:
  // The row of the unit to hover over.
  virtual int COMMON_FIREPLACE_ID() const { return 14040; }
  // From the view's position to the point that is tested.
  virtual Vec3 ValidateOffset() const { return Vec3(0); }
  // Ends what is left of the drag for this dragger.
  virtual void ClearGestureData(KiruGesture& gesture) { gesture.FirstCollider = {}; }
  virtual bool ExecuteCheck() { return false; }
  virtual void TriggerEvent() {}

  Ref<T> TargetDec;

 private:
  static constexpr size_t kHitBuffer = 10;
  int num = 0;
};

// A piece of fruit that goes into the blender when it hovers over it, and then flies home.
class KiruDraggerFruitMixerIngredient : public KiruDraggerFirePowder<KiruHolderFruitMixer> {
 public:
  // The blender's row.
  static constexpr int kMixerUnit = 12057;

  using KiruDraggerFirePowder::KiruDraggerFirePowder;

 protected:
  int COMMON_FIREPLACE_ID() const override { return kMixerUnit; }
  bool ExecuteCheck() override { return static_cast<bool>(TargetDec); }
  void TriggerEvent() override;
};

extern template class KiruDraggerFirePowder<KiruHolderFruitMixer>;

}  // namespace kiru
