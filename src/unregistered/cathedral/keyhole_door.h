#pragma once

#include "engine/core/routine.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class Animator;

// A little door in the hidden room with a key behind it. While the locked door stands open, a tap on "door"
// opens or shuts it, one whole animation at a time, and a tap on "key", which can be reached only while the
// little door is open, takes the key away.
class CathedralKeyholeDoor_CB : public KiruCustomDecoratorBase {
 public:
  enum class EDoorState { Invalid = 0, On = 1, Off = 2 };

  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  EDoorState DoorState() const { return doorState; }
  void SetDoorState(EDoorState state);

 private:
  void SetUp() override;
  void AddEvent() override;
  void OnSceneLoadedHandle();
  void ChangeDoorState(EDoorState state);
  void OnClickHandle(const KiruGesture& gesture);
  Routine KeyholeRoutine();

  Ref<Animator> amtKeyhole;
  Ref<Collider> colKey, colDoor;
  EDoorState doorState = EDoorState::Invalid;
  bool ifInit = false;
  // 0 starting, 1 ready, 2 moving.
  int process = 0;
  RoutineHandle AnimRoutine;
};

}  // namespace kiru
