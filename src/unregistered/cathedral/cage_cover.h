#pragma once

#include "engine/anim/tween.h"
#include "engine/core/ordered_map.h"
#include "engine/core/routine.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class SpriteRenderer;

// The cover of the cathedral's cage, with six diamond sockets under "keyhole", each named after its diamond's
// prop. A diamond used on its socket, while the locked door is open, lights up there and is remembered; when
// the sixth is set the cover rises away and the cage is open.
class CathedralCageCover_CB : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  int Process() const { return process; }

 private:
  struct Socket {
    Ref<Collider> collider;
    Ref<SpriteRenderer> diamond;
  };

  void SetUp() override;
  void AddEvent() override;
  void OnSceneLoadedHandle();
  Answer PuzzleItemTriggerHandle(const DKValue<std::vector<RayHit>, int>& request);
  void TriggerDiamond(int propId, bool withEffect);
  Routine ControllRoutine();

  OrderedMap<int, Socket> DiamondDict;
  // 0 starting, 1 waiting for diamonds, 2 all set, 3 rising, 4 done.
  int process = 0;
  RoutineHandle WinRoutine;
  Tween moveTweener;
  bool ifInit = false;
  bool ifAllTriggered = false;
  bool ifDoorOpened = false;
  OrderedMap<int, bool> DiamondTriggerStatDict;
};

}  // namespace kiru
