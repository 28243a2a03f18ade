#pragma once

#include "engine/core/routine.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class Animator;
class Collider;
class Particles;

// A painted wall with a little door in it. A sparkle asks for the first tap, which the puzzle store
// remembers. A tap on the door opens it, once in the unit's life, and shows a button; the button makes the
// room's balloon rise and closes the door. Once the purple diamond is found the door no longer opens.
class HotelWallPaint_CB final : public KiruCustomDecoratorBase {
 public:
  enum class EPaintState { Invalid = 0, idle = 1, show = 2, shown = 3, hide = 4 };

  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  EPaintState PaintState() const { return paintState; }
  void SetPaintState(EPaintState state) {
    if (state != EPaintState::Invalid && state != paintState) ChangePaintState(state);
  }
  void StateReset() override;

 private:
  void SetUp() override;
  void AddEvent() override;
  void OnSceneLoadedHandle();
  void OnClickHandle(KiruGesture& gesture);
  void ChangePaintState(EPaintState state);
  Routine PaintDoorRoutine();

  Ref<Animator> amtDoor;
  Ref<Collider> colDoor;
  Ref<Collider> colButton;
  Ref<Particles> psFlare;
  bool ifInit = false;
  bool ifBlueDiamondCollected = false;
  bool ifBeenTriggered = false;
  EPaintState paintState = EPaintState::Invalid;
  // 0 start, 1 waiting for a tap on the door, 2 the door opening (and, once open, for good).
  int process = 0;
  RoutineHandle AnimRoutine;
};

}  // namespace kiru
