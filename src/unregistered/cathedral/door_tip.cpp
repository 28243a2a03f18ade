/*
 * Gives the tip a callback that reads ifDoorOpened, which the puzzle key sets at the first showing
 * and a matching event can set later.
 */
#include "unregistered/cathedral/door_tip.h"

#include "unregistered/puzzle/puzzle_manager.h"

namespace kiru {

void CathedralDoorTip_CB::SetUp() {
  tip.emplace(TrsKiru()->Require("main"), [this] { return ifDoorOpened; });
  KiruCustomDecoratorBase::SetUp();
}

void CathedralDoorTip_CB::AddEvent() {
  Events().AddEventListener<TLXGameEvent::TRIGGER_LOCKED_TIPS>(
      this, [this](int propId) { ReceiveTriggerHandle(propId); });
  ListenForFirstShowing(&CathedralDoorTip_CB::OnSceneLoadedHandle);
}

void CathedralDoorTip_CB::OnSceneLoadedHandle() {
  // Read before the loop starts, so that its callback already knows of an earlier unlocking.
  ifDoorOpened = Puzzle::IsDone(TargetPuzzleEvent());
  AnimRoutine = StartRoutine(*this, tip->Loop());
  ifInit = true;
}

void CathedralDoorTip_CB::ReceiveTriggerHandle(int propId) {
  if (propId != CustomBehaviourCfg.relatedIntVal) return;
  ifDoorOpened = true;
  tip->Hide();
}

}  // namespace kiru
