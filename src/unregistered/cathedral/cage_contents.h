#pragma once

#include "engine/core/routine.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class Particles;

// What waits inside the cathedral's cage, as the cover of cage_cover.h opens it.

// A picture of a bouquet, "bouquet", that turns into a real bouquet when the cage opens. The real one then
// lands on whatever is under it, as if just let go.
class CathderalCageBouquet_CB : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

 private:
  void SetUp() override;
  void AddEvent() override;
  void OnSceneLoadedHandle();
  Routine BouquetRoutine();
  void Release();

  Ref<Node> trsBouquet;
  bool ifInit = false;
  bool ifCageUnlocked = false;
  // 0 starting, 1 already open, 2 waiting, 3 to release.
  int process = 0;
  RoutineHandle WinRoutine;
};

// The cage's base, which keeps to the cage's place. In a cage that was open from the start it is not wanted.
class CathedralCageBase_CB : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

 private:
  void AddEvent() override;
  void OnSceneLoadedHandle();
  Routine UpdatePosRoutine();

  bool ifInit = false;
  RoutineHandle SyncRoutine;
  Ref<IKiruUnit> TargetUnit;
  bool ifCageUnlocked = false;
};

// Sparkles over the whole scene for a while once the cage opens.
class CathedralScreenEff_CB : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

 private:
  void SetUp() override;
  void AddEvent() override;
  void CageStateHandle(bool open);
  Routine EffectRoutine();

  Ref<Particles> psEff;
  RoutineHandle AnimRoutine;
};

}  // namespace kiru
