/*
 * Shows a door as open or shut by switching between two nodes, and announces each change with the
 * unit's id.
 */
#include "props/doors/case_door.h"

namespace kiru {
namespace {

constexpr int kOpeningSoundIndex = 0;
constexpr int kShuttingSoundIndex = 1;

}  // namespace

void CaseDoor_CB::SetUp() {
  KiruCustomDecoratorBase::SetUp();
  on = TrsKiru()->Require("on");
  off = TrsKiru()->Require("off");
}

void CaseDoor_CB::AddEvent() {
  ListenForTaps(&CaseDoor_CB::Toggle);
  ListenForFirstShowing(&CaseDoor_CB::Start);
}

void CaseDoor_CB::Start() {
  SetDoorState(CustomBehaviourCfg.relatedIntVal != 0);
  // Set only after the first state is in place, so that the door takes it up without a sound.
  ifInit = true;
}

void CaseDoor_CB::SetDoorState(bool open) {
  // Repeating the present state plays no sound and sends no event.
  if (doorState == open) return;
  doorState = open;
  on->SetActive(open);
  off->SetActive(!open);
  if (ifInit) PlayListedSound(open ? kOpeningSoundIndex : kShuttingSoundIndex);
  ExtraHandle();
}

void CaseDoor_CB::ExtraHandle() {
  Events().Dispatch<QTRGameEvent::CASE_DOOR_STATE_CHANGE>({KiruUnitCfg().id, DoorState()});
}

}  // namespace kiru
