#pragma once

#include "engine/core/routine.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class Animator;
class Collider;
class SortingGroup;
class SpriteMask;
class SpriteRenderer;

// The reward door beside the whack-a-mole machine: it stands shut until a game is won, then opens on a shoe
// that a tap collects. Once open it stays open for the run. Reads nothing of its row.
class MoleDoor_CB final : public KiruCustomDecoratorBase {
 public:
  enum class EDoorState { Invalid = 0, On = 1, Off = 2 };

  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  EDoorState DoorState() const { return doorState; }
  // Invalid and the present state change nothing.
  void SetDoorState(EDoorState state);
  bool IfShoeCollected() const { return ifShoeCollected; }
  // 0 before the venue is first shown, 1 shut and waiting, 2 opening.
  int Process() const { return process; }

  void InitDoorState();
  void ReOrder(int baseOrder, bool ifSaveOrder) override;
  void Dispose() override;

 private:
  void SetUp() override;
  void AddEvent() override;
  void OnSceneLoadedHandle();
  void TriggerDoorOpenHandle();
  void OnClickHandle(KiruGesture& gesture);
  void ChangeDoorState(EDoorState state);
  Routine DoorRoutine();

  Ref<Animator> amtDoor;
  Ref<SpriteMask> smDoor;
  Ref<SortingGroup> sgDoor;
  Ref<SpriteRenderer> spDoor, spShoe, spCover;
  Ref<Collider> colShoe;
  EDoorState doorState = EDoorState::Invalid;
  int process = 0;
  bool ifInit = false;
  bool ifShoeCollected = false;
  RoutineHandle AnimRoutine;
};

}  // namespace kiru
