/*
 * Shows or hides a stand's necklace as things are placed on it, taken off it or tapped. Whether
 * the necklace was collected is read from the puzzle store once, when the stand's own scene first
 * finishes loading. Placing and removing run the base class first and then adjust the necklace.
 */
#include "unregistered/ready_room/kiru_holder_crown.h"

#include "engine/physics/collider.h"
#include "interact/touch_router.h"
#include "unregistered/puzzle/puzzle_manager.h"

namespace kiru {

void KiruHolderCrown::Init() {
  KiruHolderDecorator::Init();
  colNecklace = TrsKiru()->Require<Collider>("necklace");
}

void KiruHolderCrown::AddEvent() {
  KiruHolderDecorator::AddEvent();
  Touches().ClickEvent.Add(this, &KiruHolderCrown::OnClickHandle);
  Events().AddEventListener<EGameEvent::ON_SCENE_LOAD_FINISH>(this, &KiruHolderCrown::OnSceneLoadedHandle);
}

Ref<Node> KiruHolderCrown::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId,
                                             bool ifOrder) {
  const Ref<Node> root = KiruHolderDecorator::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  // A null root means that nothing was placed, and the necklace stays as it was.
  if (root) colNecklace->GetNode().SetActive(false);
  return root;
}

void KiruHolderCrown::RemovePlacerFromHolderHandle(KiruIndex placer) {
  KiruHolderDecorator::RemovePlacerFromHolderHandle(placer);
  colNecklace->GetNode().SetActive(!ifNecklaceCollected);
}

void KiruHolderCrown::OnSceneLoadedHandle(int sceneId) {
  // Another scene's load returns before ifInit is set, so it does not use up the one setup.
  if (ifInit || !IsInScene(sceneId)) return;
  ifNecklaceCollected = Puzzle::IsDone(Puzzle::EPuzzleEvent::CROWN_CASE_NECKLACE_COLLECTED);
  // Until something is taken off the stand the necklace stays hidden, so that a collected one never shows.
  colNecklace->GetNode().SetActive(false);
  ifInit = true;
}

void KiruHolderCrown::OnClickHandle(KiruGesture& gesture) {
  if (IsFirstHit(gesture) && gesture.FirstCollider == colNecklace) colNecklace->GetNode().SetActive(false);
}

}  // namespace kiru
