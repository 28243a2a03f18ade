/*
 * Opens and shuts a small door with a key behind it, but only while the cathedral's locked door is
 * open. A tap on the door changes doorState, starts the move and sets process to 2; the routine
 * returns it to 1 when the animator has finished, and until then the door takes no further tap.
 */
#include "unregistered/cathedral/keyhole_door.h"

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "framework/audio/audio_module.h"
#include "unregistered/cathedral/locked_door.h"
#include "unregistered/puzzle/puzzle_manager.h"

namespace kiru {
namespace {

constexpr const char* CLOSED_ANIM_NAME = "closed";
constexpr const char* CLOSE_ANIM_NAME = "close";
constexpr const char* OPENED_ANIM_NAME = "opened";
constexpr const char* OPEN_ANIM_NAME = "open";
constexpr SoundId kOpenedOrShut{20012};

}  // namespace

void CathedralKeyholeDoor_CB::SetUp() {
  amtKeyhole = TrsKiru()->Require<Animator>();
  colKey = TrsKiru()->Require<Collider>("key");
  colDoor = TrsKiru()->Require<Collider>("door");
  KiruCustomDecoratorBase::SetUp();
}

void CathedralKeyholeDoor_CB::AddEvent() {
  ListenForFirstShowing(&CathedralKeyholeDoor_CB::OnSceneLoadedHandle);
  ListenForTaps(&CathedralKeyholeDoor_CB::OnClickHandle);
}

void CathedralKeyholeDoor_CB::OnSceneLoadedHandle() {
  colKey->GetNode().SetActive(Puzzle::IsUndone(Puzzle::EPuzzleEvent::CATHEDRAL_WALL_KEY));
  doorState = EDoorState::Off;
  // The key cannot be touched while the small door is shut; ChangeDoorState turns its collider on
  // and off with the door.
  colKey->SetEnabled(false);
  // Triggered directly, because ChangeDoorState would play the closing move and its sound on
  // entering.
  amtKeyhole->SetTrigger(CLOSED_ANIM_NAME);
  process = 0;
  AnimRoutine = StartRoutine(*this, KeyholeRoutine());
  ifInit = true;
}

void CathedralKeyholeDoor_CB::SetDoorState(EDoorState state) {
  // Invalid and the present state are ignored, so neither replays the move or the sound.
  if (state != EDoorState::Invalid && state != doorState) ChangeDoorState(state);
}

void CathedralKeyholeDoor_CB::ChangeDoorState(EDoorState state) {
  doorState = state;
  colKey->SetEnabled(state == EDoorState::On);
  amtKeyhole->SetTrigger(state == EDoorState::Off ? CLOSE_ANIM_NAME : OPEN_ANIM_NAME);
  Audio().PlaySound(kOpenedOrShut);
}

void CathedralKeyholeDoor_CB::OnClickHandle(const KiruGesture& gesture) {
  if (!CathedralLockedDoor_CB::IsDoorOpen()) return;
  if (gesture.FirstCollider == colDoor && process == 1) {
    ChangeDoorState(doorState == EDoorState::On ? EDoorState::Off : EDoorState::On);
    process = 2;
  } else if (gesture.FirstCollider == colKey) {
    // Does not wait for process: the key can be taken as soon as the door starts to open.
    colKey->GetNode().SetActive(false);
  }
}

Routine CathedralKeyholeDoor_CB::KeyholeRoutine() {
  for (;;) {
    if (process == 0) process = 1;
    // Right after a tap the animator still rests at the end of the move before, so wait for this move's own
    // end.
    if (process == 2 &&
        amtKeyhole->HasFinished(doorState == EDoorState::On ? OPENED_ANIM_NAME : CLOSE_ANIM_NAME)) {
      process = 1;
    }
    co_await NextFrame{};
  }
}

}  // namespace kiru
