/*
 * Runs the cathedral door's lock, its two looks and its news to the room. A tap does nothing until
 * the door key's prop has been used on the shut look's collider, which marks
 * CATHEDRAL_DOOR_UNLOCKED as done. The first showing, the key and taps go through SetDoorState,
 * which switches the looks and dispatches CATHEDRAL_DOOR_STATE. SetUp publishes the door in a
 * global slot, from which the static queries read it.
 */
#include "unregistered/cathedral/locked_door.h"

#include "engine/core/global.h"
#include "engine/physics/collider.h"
#include "framework/audio/audio_module.h"
#include "interact/scene_effects.h"
#include "unregistered/puzzle/puzzle_manager.h"

namespace kiru {
namespace {

using Puzzle::EPuzzleEvent;

constexpr SoundId kOpenedOrShut{20007};
constexpr SoundId kUnlocked{20011};

struct BuiltDoor {
  Ref<CathedralLockedDoor_CB> door;
};

}  // namespace

Ref<CathedralLockedDoor_CB> CathedralLockedDoor_CB::CathedralDoor() { return Global<BuiltDoor>().door; }

bool CathedralLockedDoor_CB::IsDoorOpen() {
  const Ref<CathedralLockedDoor_CB> door = CathedralDoor();
  return door && door->DoorState() == EDoorState::On;
}

void CathedralLockedDoor_CB::SetUp() {
  Global<BuiltDoor>().door = this;
  goOn = TrsKiru()->Require("on");
  goOff = TrsKiru()->Require("off");
  // The collider belongs to the shut look, and the search takes in inactive nodes, so it is found
  // even if that look is hidden at this point.
  colDoor = goOff->GetInChildren<Collider>(Include::Inactive);
  if (!colDoor) Fail("{} has no collider on its shut look", KiruUnitCfg().unitName);
  KiruCustomDecoratorBase::SetUp();
}

void CathedralLockedDoor_CB::AddEvent() {
  ListenForFirstShowing(&CathedralLockedDoor_CB::OnSceneLoadedHandle);
  Events().AddEventListener<TLXGameEvent::PUZZLE_ITEM_TRY_TRIGGER_UNIT>(
      this, &CathedralLockedDoor_CB::PuzzleItemTriggerHandle);
  ListenForTaps(&CathedralLockedDoor_CB::OnClickHandle);
}

void CathedralLockedDoor_CB::SetDoorState(EDoorState state) {
  // Asking for the present state neither plays the sound nor sends the event again, so followers
  // hear of real changes only.
  if (state == EDoorState::Invalid || state == doorState) return;
  doorState = state;
  goOff->SetActive(state == EDoorState::Off);
  goOn->SetActive(state == EDoorState::On);
  // During the first showing ifInit is still false: the door is put to Off silently, but the event
  // below is still sent.
  if (ifInit) Audio().PlaySound(kOpenedOrShut);
  Events().Dispatch<TLXGameEvent::CATHEDRAL_DOOR_STATE>(state == EDoorState::On);
}

void CathedralLockedDoor_CB::OnSceneLoadedHandle() {
  // The lock is read back from the puzzle record, yet the door starts shut either way; an unlocked
  // one then opens at the first tap.
  ifUnlock = Puzzle::IsDone(EPuzzleEvent::CATHEDRAL_DOOR_UNLOCKED);
  SetDoorState(EDoorState::Off);
  ifInit = true;
}

Answer CathedralLockedDoor_CB::PuzzleItemTriggerHandle(const DKValue<std::vector<RayHit>, int>& request) {
  // Another prop gets no answer at all, while the right prop that misses the door gets false at
  // the end.
  if (request.value != RelatedPuzzlePropId) return std::nullopt;
  for (const RayHit& hit : request.key) {
    if (!hit.collider || hit.collider != colDoor) continue;
    Effects().PlaySmokeEffAtPos(goOn->Position());
    Audio().PlaySound(kUnlocked);
    Events().Dispatch<TLXGameEvent::TRIGGER_LOCKED_TIPS>(RelatedPuzzlePropId);
    Puzzle::MarkDone(EPuzzleEvent::CATHEDRAL_DOOR_UNLOCKED);
    SetDoorState(EDoorState::On);
    ifUnlock = true;
    return true;
  }
  return false;
}

void CathedralLockedDoor_CB::OnClickHandle() {
  if (ifUnlock) SetDoorState(doorState == EDoorState::Off ? EDoorState::On : EDoorState::Off);
}

}  // namespace kiru
