#pragma once

#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

// The cathedral's locked door, in front of the hidden room: "off" (shut, with the door's collider) and "on"
// (open). The door key, used on it, unlocks it for good; from then on a tap opens and shuts it. Every change
// is told to the room's followers.
class CathedralLockedDoor_CB : public KiruCustomDecoratorBase {
 public:
  enum class EDoorState { Invalid = 0, On = 1, Off = 2 };

  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  // The door built last, while it stands.
  static Ref<CathedralLockedDoor_CB> CathedralDoor();
  // No door counts as a shut one.
  static bool IsDoorOpen();

  EDoorState DoorState() const { return doorState; }
  void SetDoorState(EDoorState state);

  // The door key's prop.
  const int RelatedPuzzlePropId = 14;

 private:
  void SetUp() override;
  void AddEvent() override;
  Answer PuzzleItemTriggerHandle(const DKValue<std::vector<RayHit>, int>& request);
  void OnClickHandle();
  void OnSceneLoadedHandle();

  bool ifUnlock = false;
  Ref<Node> goOn, goOff;
  Ref<Collider> colDoor;
  bool ifInit = false;
  EDoorState doorState = EDoorState::Invalid;
};

}  // namespace kiru
