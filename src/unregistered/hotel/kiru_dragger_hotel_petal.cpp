/*
 * During a drag, regularly offers the colliders under the petal to listeners of the pool event;
 * the first accepted one ends the drag and asks for the petal's rollback.
 */
#include "unregistered/hotel/kiru_dragger_hotel_petal.h"

#include "engine/core/clock.h"
#include "engine/physics/query.h"

namespace kiru {
namespace {

constexpr size_t kHitsLookedAt = 10;

}  // namespace

void KiruDraggerHotelPetal::OnDraggingUnit(KiruGesture& gesture) {
  if (gesture.FingerIndex != LatestGestureFingerIndex()) return;
  KiruDraggerDecorator::OnDraggingUnit(gesture);
  if (gesture.FirstCollider != DragCollider() || Time().FrameCount() % Validate_Rate != 0) return;
  for (const RayHit& hit : HitsAt(Vec2(TrsKiru()->Position() + ValidateOffset), kHitsLookedAt)) {
    if (!hit.collider) continue;
    // A false answer means this collider did not take the petal, so the next one is tried.
    if (!Events().DispatchVal<TLXGameEvent::HOTEL_WATERPOOL_PETAL>(
            {UnitIndex(), KiruUnitCfg().id, hit.collider}))
      continue;
    // The drag ends here with no drop: every dragger ignores the rest of this touch.
    gesture.FirstCollider = {};
    // With no drop to follow, the drag's sound and scaling are ended here, before the rollback.
    dragClip.Stop();
    scaleTweener.Kill();
    Events().Dispatch<EGameEvent::ROLLBACK_TARGET_UNIT>(UnitIndex());
    return;
  }
}

}  // namespace kiru
