/*
 * Turns the handle on a tap and switches the water once the turn is complete. SetWaterState keeps
 * the flag, the particles and the loop in step, while StateReset silences the loop and Resume
 * brings it back. A second tap during a turn is ignored.
 */
#include "props/pool/swimming_valve_cb.h"

#include <utility>

#include "engine/anim/particles.h"

namespace kiru {
namespace {
constexpr float VALVE_ROTATION = 30;
constexpr float VALVE_DURATION = 0.4f;
}  // namespace

void SwimmingValve_CB::SetUp() {
  trs_valve = TrsKiru()->Require("valve");
  particles = TrsKiru()->GetAllInChildren<Particles>(Include::Inactive);
  KiruCustomDecoratorBase::SetUp();
}

void SwimmingValve_CB::AddEvent() {
  ListenForTaps(&SwimmingValve_CB::OnClickHandle);
  ListenForEveryShowing(&SwimmingValve_CB::Resume);
}

void SwimmingValve_CB::OnClickHandle() {
  if (valveTweener) return;
  valveTweener = TweenLocalRotation(trs_valve, waterState ? -VALVE_ROTATION : VALVE_ROTATION, VALVE_DURATION)
                     .OnComplete([this] { SetWaterState(!waterState); });
}

void SwimmingValve_CB::SetWaterState(bool on) {
  waterState = on;
  for (const Ref<Particles>& spray : particles) on ? spray->Play() : spray->Stop();
  waterClip.Stop();
  // A valve without particles stays silent even when it is on.
  if (on && !particles.empty()) waterClip.Loop(SoundId{CustomBehaviourCfg.relatedIntVal});
}

void SwimmingValve_CB::StateReset() {
  // A turn that ended later would start the loop out of sight.
  valveTweener.Complete();
  KiruCustomDecoratorBase::StateReset();
  ifExitPlaying = waterState;
  waterClip.Stop();
}

void SwimmingValve_CB::Resume() {
  // Both a showing and MinigameToScene lead here, and clearing the flag lets just the first of
  // them restart the loop.
  if (std::exchange(ifExitPlaying, false)) SetWaterState(true);
}

}  // namespace kiru
