/*
 * Shows a handkerchief on a desk until the puzzle store says it was collected, and hides it at a
 * tap. The store is read once, when the desk's own scene first finishes loading.
 */
#include "unregistered/ready_room/readyroom_desk_holders.h"

#include "engine/physics/collider.h"
#include "interact/touch_router.h"
#include "unregistered/puzzle/puzzle_manager.h"

namespace kiru {

void KiruHolderReadyroomDesk::Init() {
  KiruHolderDecorator::Init();
  colCloth = TrsKiru()->Require<Collider>("handkerchief");
}

void KiruHolderReadyroomDesk::AddEvent() {
  KiruHolderDecorator::AddEvent();
  Events().AddEventListener<EGameEvent::ON_SCENE_LOAD_FINISH>(this,
                                                              &KiruHolderReadyroomDesk::OnSceneLoadedHandle);
  Touches().ClickEvent.Add(this, &KiruHolderReadyroomDesk::OnClickHandle);
}

void KiruHolderReadyroomDesk::OnSceneLoadedHandle(int sceneId) {
  // A load of another scene leaves ifInit false, so the desk goes on waiting for its own.
  if (!ifInit && IsInScene(sceneId)) InitDeskState();
}

void KiruHolderReadyroomDesk::InitDeskState() {
  ifHandkerchiefCollected = Puzzle::IsDone(Puzzle::EPuzzleEvent::READYROOM_HANDKERCHIEF_COLLECTED);
  colCloth->GetNode().SetActive(!ifHandkerchiefCollected);
  ifInit = true;
}

void KiruHolderReadyroomDesk::OnClickHandle(KiruGesture& gesture) {
  // Taps on other colliders of the desk change nothing here.
  if (IsFirstHit(gesture) && gesture.FirstCollider == colCloth) colCloth->GetNode().SetActive(false);
}

}  // namespace kiru
