/*
 * Rotates a node by the angle between two directions from its centre, the one at the drag start
 * and the present one. OnDragStart records the finger, the start direction and the start angle.
 * OnDragging works from these each time, so rounding does not build up from move to move.
 */
#include "unregistered/seashore/seashore_wheel.h"

#include <cmath>
#include <numbers>

#include "framework/audio/audio_module.h"
#include "interact/kiru_interact_utils.h"
#include "interact/touch_router.h"

namespace kiru {
namespace {

// Counter-clockwise positive, in (-180, 180].
float SignedAngle(Vec2 from, Vec2 to) {
  // Cross product against dot product, so the lengths do not matter: from (1, 0) to (0, 2) is
  // atan2(2, 0), or 90 degrees.
  const float radians = std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y);
  return radians * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace

void SeashoreWheel_CB::SetUp() {
  target = TrsKiru()->Require("1");
  KiruCustomDecoratorBase::SetUp();
}

void SeashoreWheel_CB::AddEvent() {
  Touches().DragStartEvent.Add(this, &SeashoreWheel_CB::OnDragStart);
  Touches().DraggingEvent.Add(this, &SeashoreWheel_CB::OnDragging);
}

Vec2 SeashoreWheel_CB::FromCentre(const KiruGesture& gesture) const {
  const Vec3 finger = KiruInteractUtils::ScreenPosToScenePos(gesture.ScreenPos);
  return Vec2(finger - target->Position());
}

void SeashoreWheel_CB::OnDragStart(KiruGesture& gesture) {
  if (!IsFirstHit(gesture)) return;
  SetLatestGestureFingerIndex(gesture.FingerIndex);
  originDir = FromCentre(gesture);
  oringEuler = target->LocalEuler();
  wheelClip = Audio().PlaySound(SoundId{kTurnSound});
}

void SeashoreWheel_CB::OnDragging(KiruGesture& gesture) {
  if (gesture.FingerIndex != LatestGestureFingerIndex() || !IsFirstHit(gesture)) return;
  // With a start angle of 30 and a finger gone from (1, 0) to (0, 1), z becomes 120. Past half a
  // turn the angle jumps from 180 to -180, which is the same pose.
  target->SetLocalEuler({0, 0, oringEuler.z + SignedAngle(originDir, FromCentre(gesture))});
}

void SeashoreWheel_CB::Dispose() {
  // A sound that has ended is gone, and its source may already play another.
  if (wheelClip) Audio().StopSound(std::exchange(wheelClip, {}));
  KiruCustomDecoratorBase::Dispose();
}

}  // namespace kiru
