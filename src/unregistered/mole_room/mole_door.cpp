/*
 * Drives the door by a step counter, process, that the event handlers and a per-frame routine
 * share. The first showing shuts the door and starts the routine, which moves the step from 0 to
 * 1. A finished-game event is accepted only at step 1; it starts the opening and sets step 2. The
 * routine then waits for the animation to end, sets the state to On and finishes.
 */
#include "unregistered/mole_room/mole_door.h"

#include <string_view>

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sorting.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/audio_module.h"
#include "interact/scene_effects.h"
#include "unregistered/puzzle/puzzle_manager.h"

namespace kiru {
namespace {

using EDoorState = MoleDoor_CB::EDoorState;

// Animator triggers; "open" is also the state that is waited on.
constexpr std::string_view ON_ANIM_NAME = "on";
constexpr std::string_view OFF_ANIM_NAME = "off";
constexpr std::string_view OPEN_ANIM_NAME = "open";
constexpr SoundId kDoorOpens{20004};

}  // namespace

void MoleDoor_CB::SetUp() {
  const Ref<Node> door = TrsKiru()->Require("door");
  amtDoor = door->Require<Animator>();
  smDoor = door->Require<SpriteMask>();
  sgDoor = door->Require<SortingGroup>();
  spDoor = door->Require<SpriteRenderer>("cover");
  spShoe = door->Require<SpriteRenderer>("shoe");
  colShoe = door->Require<Collider>("shoe");
  spCover = TrsKiru()->Require<SpriteRenderer>("cover");
  KiruCustomDecoratorBase::SetUp();
}

void MoleDoor_CB::AddEvent() {
  ListenForTaps(&MoleDoor_CB::OnClickHandle);
  ListenForFirstShowing(&MoleDoor_CB::OnSceneLoadedHandle);
  Events().AddEventListener<TLXGameEvent::WhAC_A_MOLE_GAME_FINISHED>(this,
                                                                     &MoleDoor_CB::TriggerDoorOpenHandle);
}

void MoleDoor_CB::OnSceneLoadedHandle() {
  // A repeated call must not shut an opened door or start a second routine.
  if (ifInit) return;
  InitDoorState();
  process = 0;
  AnimRoutine = StartRoutine(*this, DoorRoutine());
  ifInit = true;
}

void MoleDoor_CB::InitDoorState() {
  ifShoeCollected = Puzzle::IsDone(Puzzle::EPuzzleEvent::MOLE_SHOES_COLLECTED);
  // The state begins as Invalid, so the first call does send the trigger and hide the shoe.
  if (doorState != EDoorState::Off) ChangeDoorState(EDoorState::Off);
}

void MoleDoor_CB::SetDoorState(EDoorState state) {
  if (state != EDoorState::Invalid && state != doorState) ChangeDoorState(state);
}

// Off hides the shoe whatever the flag says. On shows it only while it is uncollected, so a shoe
// taken during the opening does not come back when the animation ends.
void MoleDoor_CB::ChangeDoorState(EDoorState state) {
  doorState = state;
  if (state == EDoorState::Off) {
    amtDoor->SetTrigger(OFF_ANIM_NAME);
    spShoe->GetNode().SetActive(false);
  } else if (state == EDoorState::On) {
    amtDoor->SetTrigger(ON_ANIM_NAME);
    spShoe->GetNode().SetActive(!ifShoeCollected);
  }
}

Routine MoleDoor_CB::DoorRoutine() {
  while (true) {
    if (process == 0) {
      process = 1;
    } else if (process == 2 && amtDoor->HasFinished(OPEN_ANIM_NAME)) {
      // The step stays at 2 after this, and the routine is not needed again.
      SetDoorState(EDoorState::On);
      co_return;
    }
    co_await NextFrame{};
  }
}

void MoleDoor_CB::TriggerDoorOpenHandle() {
  // The state is still Off while the door opens, so it is the step that keeps a second win from
  // replaying the trigger and the sound.
  if (doorState != EDoorState::Off || process != 1) return;
  amtDoor->SetTrigger(OPEN_ANIM_NAME);
  spShoe->GetNode().SetActive(!ifShoeCollected);
  Audio().PlaySound(kDoorOpens);
  if (!ifShoeCollected) Effects().PlayFlareEffAtPos(spShoe->GetNode().Position());
  process = 2;
}

void MoleDoor_CB::OnClickHandle(KiruGesture& gesture) {
  if (!gesture.FirstCollider || gesture.FirstCollider != colShoe) return;
  // Kept for the run only: the shoe is back when the game starts again.
  spShoe->GetNode().SetActive(false);
  ifShoeCollected = true;
}

// With a base of 10 the mask reaches from 12 to 15, around the shoe at 13 and the door's cover at
// 14; the outer cover lies above them at 16, and the stored range is 11 to 16.
void MoleDoor_CB::ReOrder(int baseOrder, bool ifSaveOrder) {
  smDoor->SetBackSortingOrder(baseOrder + 2);
  sgDoor->SetSortingOrder(baseOrder + 2);
  spShoe->SetSortingOrder(baseOrder + 3);
  spDoor->SetSortingOrder(baseOrder + 4);
  smDoor->SetFrontSortingOrder(baseOrder + 5);
  spCover->SetSortingOrder(baseOrder + 6);
  if (ifSaveOrder) SetRenderOrder({baseOrder + 1, baseOrder + 6});
}

void MoleDoor_CB::Dispose() {
  KiruCustomDecoratorBase::Dispose();
  AnimRoutine.Stop();
}

}  // namespace kiru
