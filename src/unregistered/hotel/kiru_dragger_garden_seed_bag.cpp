/*
 * Adds a tipping animation, a looped sound and a timed pour to an ordinary drag. While the bag's
 * own finger carries it, the colliders under the spout are each sent a watering event at
 * intervals; whoever listens decides whether that collider takes water.
 */
#include "unregistered/hotel/kiru_dragger_garden_seed_bag.h"

#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "engine/physics/query.h"

namespace kiru {
namespace {

constexpr size_t kHitsPouredOn = 10;
constexpr int kSilent = 0;

}  // namespace

void KiruDraggerGardenSeedBag::SetUp() {
  KiruDraggerDecorator::SetUp();
  amtSeedbag = TrsKiru()->Require<Animator>();
}

void KiruDraggerGardenSeedBag::OnBeginDragUnit(KiruGesture& gesture) {
  if (gesture.FirstCollider != DragCollider()) return;
  SetLatestGestureFingerIndex(gesture.FingerIndex);
  amtSeedbag->SetTrigger("pour");
  if (DraggerBehaviourCfg.relatedIntVal != kSilent)
    wateringClip.Loop(SoundId(DraggerBehaviourCfg.relatedIntVal));
  OnBeginDragDefault(gesture);
}

void KiruDraggerGardenSeedBag::OnDraggingUnit(KiruGesture& gesture) {
  if (gesture.FingerIndex != LatestGestureFingerIndex()) return;
  KiruDraggerDecorator::OnDraggingUnit(gesture);
  // The interval comes from the global frame count, not from the start of the drag: pours fall on
  // frames such as 120 and 130.
  if (gesture.FirstCollider != DragCollider() || Time().FrameCount() % Validate_Rate != 0) return;
  // With the default offset, a bag at (4, 3) pours at (2.5, 1.2).
  for (const RayHit& hit : HitsAt(Vec2(TrsKiru()->Position() + ValidateOffset), kHitsPouredOn)) {
    if (hit.collider) TriggerGameEvent(hit.collider);
  }
}

void KiruDraggerGardenSeedBag::OnEndDragUnit(KiruGesture& gesture) {
  if (!IsOwnDrag(gesture)) return;
  amtSeedbag->SetTrigger("antipour");
  OnDragEndDefault(gesture);
  wateringClip.Stop();
}

void KiruDraggerGardenSeedBag::TriggerGameEvent(Ref<Collider> collider) {
  Events().Dispatch<TLXGameEvent::TRY_TO_WATERING_SOIL>(collider);
}

void KiruDraggerGardenSeedBag::StateReset() {
  KiruDraggerDecorator::StateReset();
  // A reset can come without OnEndDragUnit, so the loop is stopped here too.
  wateringClip.Stop();
}

void KiruDraggerGardenSeedBag::Dispose() {
  KiruDraggerDecorator::Dispose();
  wateringClip.Stop();
}

}  // namespace kiru
