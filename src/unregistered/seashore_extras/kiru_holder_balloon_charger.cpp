/*
 * Runs one pump stroke for each accepted tap. OnClickHandle clears ifCanPump and plays the stroke,
 * and OnAnimComplete sets the flag again when that animation ends. The charge event goes out as
 * the stroke starts, not when it ends.
 */
#include "unregistered/seashore_extras/kiru_holder_balloon_charger.h"

#include "engine/anim/armature.h"
#include "framework/audio/audio_module.h"
#include "interact/touch_router.h"

namespace kiru {
namespace {
constexpr SoundId kPumpSound{25003};
}  // namespace

void KiruHolderBalloonCharger::Init() {
  KiruHolderNormal::Init();
  dbCharger = TrsKiru()->GetInChildren<Armature>(Include::Inactive);
  if (!dbCharger) Fail("{} has no pump armature", TrsKiru()->Path());
  colCharger = TrsKiru()->Require<Collider>("trigger");
  // The armature dies with the node, and its listener with it.
  dbCharger->OnComplete.Add(this, &KiruHolderBalloonCharger::OnAnimComplete);
  dbCharger->Play(HD_ANIM_NAME, 1);
  ifCanPump = true;
}

void KiruHolderBalloonCharger::AddEvent() {
  KiruHolderNormal::AddEvent();
  Touches().ClickEvent.Add(this, &KiruHolderBalloonCharger::OnClickHandle);
}

bool KiruHolderBalloonCharger::CanBeSelected(const UnitHit& hit, const UnitHits&) const {
  return hit.hit.collider == colCharger;
}

// If several units are on the pump, only the first in ContainedUnits() is charged.
void KiruHolderBalloonCharger::OnClickHandle(KiruGesture& gesture) {
  if (!IsFirstHit(gesture) || !ifCanPump || gesture.FirstCollider != colCharger) return;
  // Cleared before the stroke starts: three quick taps within one stroke give one charge.
  ifCanPump = false;
  dbCharger->Play(PUMP_ANIM_NAME, 1);
  Audio().PlaySound(kPumpSound);
  // A pump with nothing on it only moves and sounds.
  if (!ContainedUnits().empty())
    Events().Dispatch<TLXGameEvent::CHARGE_BALLOON>(ContainedUnits().begin()->first);
}

void KiruHolderBalloonCharger::OnAnimComplete(const std::string& animation) {
  // The end of HD_ANIM_NAME can arrive here too and does not count as the end of a stroke.
  if (animation == PUMP_ANIM_NAME) ifCanPump = true;
}

}  // namespace kiru
