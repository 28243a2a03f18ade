/*
 * Lets a carried unit end its own drag when it reaches a horse's mouth. Each move goes through the
 * base dragger first, then on sampled frames a ray test compares the hits at the unit's root with
 * the mouths that the horse holders list.
 */
#include "interact/draggers/kiru_dragger_horse_waterpot.h"

#include "engine/core/clock.h"
#include "framework/app/game_config.h"
#include "holders/paddock/kiru_holder_race_horse.h"
#include "interact/scene_effects.h"

namespace kiru {
namespace {

constexpr int kFramesBetweenLooks = 10;

}  // namespace

void KiruDraggerHorseWaterpot::OnDraggingUnit(KiruGesture& gesture) {
  if (!IsOwnDrag(gesture)) return;
  KiruDraggerDecorator::OnDraggingUnit(gesture);
  // Looks on frames divisible by ten: 120 looks, 121 does not. The cheap test stands first and
  // spares the ray cast.
  if (Time().FrameCount() % kFramesBetweenLooks != 0 || !IsAtAMouth()) return;

  // The drag ends here with no drop: every dragger ignores the rest of this touch.
  gesture.FirstCollider = {};
  // Stopped by hand, since the end phase no longer answers to this touch once its collider is
  // cleared.
  dragClip.Stop();
  scaleTweener.Kill();
  Effects().PlaySmokeEffAtPos(TrsKiru()->Position());
  Events().Dispatch<EGameEvent::ROLLBACK_TARGET_UNIT>(UnitIndex());
}

bool KiruDraggerHorseWaterpot::IsAtAMouth() const {
  for (const RayHit& hit : HitsAt(TrsKiru()->Position(), GameConfig::RAYCAST_MAX_NUMBER)) {
    for (const auto& [horse, mouth] : KiruHolderRaceHorse::HorseEatDict()) {
      if (hit.collider == mouth) return true;
    }
  }
  return false;
}

}  // namespace kiru
