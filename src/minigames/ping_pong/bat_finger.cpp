/*
 * Lets go of the held finger: both of the listener's actions are cleared before it is unregistered
 * and dropped.
 */
#include "minigames/ping_pong/bat_finger.h"

namespace kiru {

void BatFinger::Release() {
  if (!listener_) return;
  listener_->MoveAction.Clear();
  listener_->ReleaseAction.Clear();
  if (CTouchManager::Exists()) CTouchManager::Instance().RemoveListener(Ref<CTouchListener>(listener_));
  listener_ = {};
}

}  // namespace kiru
