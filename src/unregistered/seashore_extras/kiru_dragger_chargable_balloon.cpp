#include "unregistered/seashore_extras/kiru_dragger_chargable_balloon.h"

#include <algorithm>
#include <array>

#include "engine/assets/sprite.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/audio_module.h"
#include "interact/placers/kiru_placer_balloon.h"
#include "interact/scene_effects.h"
#include "interact/touch_router.h"

namespace kiru {
namespace {

using Balloon = KiruDraggerChargableBalloon;

// The same bursts as the balloons of a bunch.
constexpr std::array<SoundId, 3> BalloonBlowupAudios{SoundId{11015}, SoundId{11016}, SoundId{11017}};
// Of the flat picture's height in pixels: the burst is a little above its middle.
constexpr float EXPLODE_HEIGHT_RATIO = 0.005f;

}  // namespace

void Balloon::AddEvent() {
  KiruDraggerNormal::AddEvent();
  // After the normal dragger's: a touch start must be seen by both.
  Touches().ClickEvent.Add(this, &Balloon::OnClickHandle);
}

Ref<KiruPlacerBalloon> Balloon::Placer() {
  if (!placer) placer = GetTargetBehaviourDecorator<KiruPlacerBalloon>();
  return placer;
}

bool Balloon::IfDraggable(const Ref<Collider>& collider) const {
  return collider && std::ranges::find(AllColliders(), collider) != AllColliders().end();
}

bool Balloon::IsOwnFinger(const KiruGesture& gesture) const {
  return gesture.FingerIndex == LatestGestureFingerIndex() && IfDraggable(gesture.FirstCollider);
}

void Balloon::OnTouchStartHandle(KiruGesture& gesture) {
  KiruDraggerNormal::OnTouchStartHandle(gesture);
  if (IsFirstHit(gesture)) ifHasBeenDragged = false;
}

void Balloon::OnBeginDragUnit(KiruGesture& gesture) {
  if (!IfDraggable(gesture.FirstCollider)) return;
  SetLatestGestureFingerIndex(gesture.FingerIndex);
  OnBeginDragDefault(gesture);
  ifHasBeenDragged = true;
}

void Balloon::OnDraggingUnit(KiruGesture& gesture) {
  if (IsOwnFinger(gesture)) OnDraggingDefault(gesture);
}

void Balloon::OnEndDragUnit(KiruGesture& gesture) {
  if (IsOwnFinger(gesture)) OnDragEndDefault(gesture);
}

// Handed over by a role: the finger's record is made to name one of the balloon's own colliders, since the
// balloon has no drag collider to put there.
void Balloon::ForceToBeginDragDraggerHandle(const UnitAndFinger& request) {
  KiruGesture& gesture = Touches().GestureOf(request.value);
  const auto own = std::ranges::find(gesture.RaycastRes, UnitIndex(), &UnitHit::unit);
  if (own != gesture.RaycastRes.end()) {
    gesture.FirstCollider = own->hit.collider;
    std::rotate(gesture.RaycastRes.begin(), own, own + 1);
  } else if (!AllColliders().empty()) {
    gesture.FirstCollider = AllColliders().front();
  }
  SetLatestGestureFingerIndex(gesture.FingerIndex);
  OnBeginDragDefault(gesture);
  ifHasBeenDragged = true;
}

void Balloon::OnClickHandle(KiruGesture& gesture) {
  if (!IsFirstHit(gesture) || ifHasBeenDragged) return;
  const Ref<KiruPlacerBalloon> balloon = Placer();
  if (balloon && balloon->IsFull()) Pop(*balloon);
}

void Balloon::Pop(KiruPlacerBalloon& balloon) {
  // The part that swells, as its placer knows it.
  const Ref<SpriteRenderer> chargee = balloon.colChargee->GetNode().Require<SpriteRenderer>();
  const Ref<Sprite> picture = chargee->GetSprite();
  const float pixelHeight = picture ? picture->Size().y * kPixelsPerUnit : 0;
  Effects().PlayExplodeEffAtPos(
      chargee->GetNode().Position() + Vec3(0, pixelHeight * EXPLODE_HEIGHT_RATIO, 0), balloon.CurData.color);
  Audio().PlaySound(Random().Pick(BalloonBlowupAudios));
  // Also cuts short a swelling that is still running, so the flat balloon stays flat.
  balloon.SetBalloonState(KiruPlacerBalloon::EballoonState::lv1);
  const KiruIndex self = UnitIndex();
  Events().Dispatch<EGameEvent::START_MOVE_DRAGGER>(self);
  Events().Dispatch<EGameEvent::ROLLBACK_TARGET_UNIT>(self);
}

}  // namespace kiru
