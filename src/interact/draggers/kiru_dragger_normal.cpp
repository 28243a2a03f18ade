/*
 * Adds a touch sound to the base dragger. A touch that first hits the unit plays it and sets a
 * flag, and a click on the unit clears the flag.
 */
#include "interact/draggers/kiru_dragger_normal.h"

#include "framework/audio/audio_module.h"
#include "interact/touch_router.h"

namespace kiru {

void KiruDraggerNormal::AddEvent() {
  KiruDraggerDecorator::AddEvent();
  Touches().TouchStartEvent.Add(this, &KiruDraggerNormal::OnTouchStartHandle);
  Touches().ClickEvent.Add(this, &KiruDraggerNormal::OnTouchEndHandle);
}

void KiruDraggerNormal::OnTouchStartHandle(KiruGesture& gesture) {
  const std::vector<int>& sounds = DraggerBehaviourCfg.relatedIntVals;
  // The emptiness test also guards front(), which is undefined on an empty vector.
  if (!IsFirstHit(gesture) || ifPlayed || sounds.empty()) return;
  ifPlayed = true;
  Audio().PlaySound(SoundId(sounds.front()));
}

void KiruDraggerNormal::OnTouchEndHandle(KiruGesture& gesture) {
  if (IsFirstHit(gesture)) ifPlayed = false;
}

}  // namespace kiru
