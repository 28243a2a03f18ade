/*
 * Runs a display case as a small state machine that drives the animator and the necklace together.
 * At the first showing it reads from the puzzle store whether the necklace was collected, and
 * closes the case; from then on taps on the cover and the necklace act on it. SetCrownState
 * decides whether a change goes through, and ChangeCrownState carries it out.
 */
#include "unregistered/ready_room/readyroom_crown_case.h"

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "interact/scene_effects.h"
#include "interact/touch_router.h"
#include "unregistered/puzzle/puzzle_manager.h"

namespace kiru {
namespace {

// The texts must match the animator's trigger names. SetCrownState keeps Invalid, and so the empty
// text, from reaching the animator.
constexpr const char* StateTrigger(ReadyroomCrownCase_CB::ECrownState state) {
  switch (state) {
    case ReadyroomCrownCase_CB::ECrownState::closed:
      return "closed";
    case ReadyroomCrownCase_CB::ECrownState::open:
      return "open";
    case ReadyroomCrownCase_CB::ECrownState::opened:
      return "opened";
    case ReadyroomCrownCase_CB::ECrownState::Invalid:
      break;
  }
  return "";
}

}  // namespace

void ReadyroomCrownCase_CB::SetUp() {
  KiruCustomDecoratorBase::SetUp();
  amtCrown = TrsKiru()->Require<Animator>();
  colNecklace = TrsKiru()->Require<Collider>("necklace");
  colCover = TrsKiru()->Require<Collider>("cover");
}

void ReadyroomCrownCase_CB::AddEvent() {
  ListenForFirstShowing(&ReadyroomCrownCase_CB::OnSceneLoadedHandle);
  Touches().ClickEvent.Add(this, &ReadyroomCrownCase_CB::OnClickHandle);
}

void ReadyroomCrownCase_CB::SetCrownState(ECrownState state) {
  // A second tap on the cover asks for open again and stops here; otherwise a necklace just taken
  // away would flare up and show once more.
  if (state != ECrownState::Invalid && state != crownState) ChangeCrownState(state);
}

void ReadyroomCrownCase_CB::ChangeCrownState(ECrownState state) {
  crownState = state;
  amtCrown->SetTrigger(StateTrigger(state));
  Node& necklace = colNecklace->GetNode();
  // A closed case hides the necklace whether or not it was collected; the two other states are
  // treated alike.
  if (state == ECrownState::closed) return necklace.SetActive(false);
  if (!ifNecklaceCollected) Effects().PlayFlareEffAtPos(necklace.Position());
  necklace.SetActive(!ifNecklaceCollected);
}

void ReadyroomCrownCase_CB::OnSceneLoadedHandle() {
  ifNecklaceCollected = Puzzle::IsDone(Puzzle::EPuzzleEvent::CROWN_CASE_NECKLACE_COLLECTED);
  // crownState starts as Invalid, so this first request differs from it and passes the filter.
  SetCrownState(ECrownState::closed);
  ifInit = true;
}

void ReadyroomCrownCase_CB::OnClickHandle(KiruGesture& gesture) {
  if (!IsFirstHit(gesture)) return;
  if (gesture.FirstCollider == colCover) {
    SetCrownState(ECrownState::open);
  } else if (gesture.FirstCollider == colNecklace) {
    colNecklace->GetNode().SetActive(false);
  }
}

}  // namespace kiru
