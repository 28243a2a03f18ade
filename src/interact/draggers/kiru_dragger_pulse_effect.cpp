/*
 * Replays a unit's particles every two seconds while it is dragged. The start of a drag launches a
 * looping routine, and the end of that same drag stops it.
 */
#include "interact/draggers/kiru_dragger_pulse_effect.h"

#include "engine/anim/particles.h"

namespace kiru {
namespace {
constexpr float EFF_DURATION = 2;
}  // namespace

void KiruDraggerPulseEffect::SetUp() {
  KiruDraggerDecorator::SetUp();
  ps_eff = TrsKiru()->GetInChildren<Particles>(Include::Inactive);
  ps_eff->Stop();
}

void KiruDraggerPulseEffect::OnBeginDragUnit(KiruGesture& gesture) {
  if (gesture.FirstCollider != DragCollider()) return;
  KiruDraggerDecorator::OnBeginDragUnit(gesture);
  // A loop still running is stopped first, so that two do not play the same particles.
  EffRoutine.Stop();
  EffRoutine = StartRoutine(*this, PulseRoutine());
}

void KiruDraggerPulseEffect::OnEndDragUnit(KiruGesture& gesture) {
  if (!IsOwnDrag(gesture)) return;
  // First, since the drop may be the end of the unit.
  EffRoutine.Stop();
  ps_eff->Stop();
  KiruDraggerDecorator::OnEndDragUnit(gesture);
}

Routine KiruDraggerPulseEffect::PulseRoutine() {
  // Has no exit of its own: it runs until EffRoutine is stopped.
  while (true) {
    ps_eff->Play();
    co_await RealSeconds{EFF_DURATION};
  }
}

}  // namespace kiru
