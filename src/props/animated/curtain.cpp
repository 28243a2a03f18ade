/*
 * Announces when a curtain opens or shuts, for units that follow it.
 */
#include "props/animated/curtain.h"

namespace kiru {

void ChangingRoomCurtain_CB::BeginChangeHandle() {
  // On the way back to state 0 it is still open; StateChangedHandle announces the shutting.
  if (curAmtInd != 0) Announce(true);
}

void ChangingRoomCurtain_CB::Announce(bool open) const {
  Events().Dispatch<QTRGameEvent::CURTAIN_STATE_CHANGE>({KiruUnitCfg().id, open});
}

void CurtainStateChanged_CB::AddEvent() {
  ListenToFollowedUnit<QTRGameEvent::CURTAIN_STATE_CHANGE>(&CurtainStateChanged_CB::Follow);
}

}  // namespace kiru
