/*
 * Turns reports from the input layer into touch, click and drag events, and into camera pans when
 * the finger came down on no unit. OnTouchStart picks the units under the finger and stores them
 * in that finger's gesture, which the later events pass on. The handled flag set there decides
 * whether the rest of the touch is delivered. Swipes skip the flag and depend on curSceneShowState
 * alone.
 */
#include "interact/touch_router.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "framework/app/game_config.h"
#include "framework/audio/audio_module.h"
#include "interact/kiru_interact_manager.h"
#include "interact/scene_camera.h"

namespace kiru {

UnitHits TouchRouter::PickUnits(Vec2 pixel) {
  const Ref<AbsKiruScene> scene = Interact().CurScene();
  if (!scene) return {};

  UnitHits all;
  for (const RayHit& hit :
       HitsAt(SceneCam().KiruCam()->ScreenToWorld(pixel), GameConfig::RAYCAST_MAX_NUMBER)) {
    if (const Ref<IKiruUnit> owner = scene->OwnerOf(hit.collider)) all.push_back({owner->UnitIndex(), hit});
  }
  UnitHits selectable = all;
  // Filters a copy, because each unit is asked with the complete list of hits, which must not
  // shrink in the meantime.
  std::erase_if(selectable,
                [&](const UnitHit& hit) { return !scene->FindUnit(hit.unit)->CanBeSelected(hit, all); });
  UnitHits ordered = selectable;
  // Highest priority first, and equal ones stay in the order of the hits: 1, 3, 3 becomes 3, 3, 1
  // with the two 3s as they were. The priorities are worked out from selectable, which the sort
  // leaves alone.
  std::ranges::stable_sort(ordered, std::greater{}, [&](const UnitHit& hit) {
    return scene->FindUnit(hit.unit)->GetSelectPriority(hit, selectable);
  });
  return ordered;
}

TouchRouter& Touches() { return Global<TouchRouter>(); }

void TouchRouter::AddTouchEvent() {
  Gestures& gestures = Global<Gestures>();
  gestures.AddCamera(SceneCam().KiruCam());
  gestures.touchStarted.Add(this, &TouchRouter::OnTouchStart);
  gestures.touchEnded.Add(this, &TouchRouter::OnTouchUp);
  gestures.dragStarted.Add(this, &TouchRouter::OnDragStart);
  gestures.dragged.Add(this, &TouchRouter::OnDragging);
  gestures.dragEnded.Add(this, &TouchRouter::OnDragEnd);
  gestures.swipeStarted.Add(this, &TouchRouter::OnSwipeStart);
  gestures.swiped.Add(this, &TouchRouter::OnSwipping);
  gestures.swipeEnded.Add(this, &TouchRouter::OnSwipeEnd);
}

void TouchRouter::SetEnabled(bool enabled) {
  if (!enabled) EndRunningDrags();
  curSceneShowState = enabled;
}

void TouchRouter::EndRunningDrags() {
  for (auto& [index, finger] : GestureDict) {
    // With the flag down, the finger's own drag end will not be delivered later, so a drag still
    // under way gets its end event here.
    finger.handled = false;
    if (std::exchange(finger.dragging, false)) DragEndEvent.Raise(*finger.gesture);
  }
}

KiruGesture& TouchRouter::GestureOf(int finger) {
  KiruGesture& gesture = *GestureDict[finger].gesture;
  gesture.FingerIndex = finger;
  return gesture;
}

void TouchRouter::OnTouchStart(const Gesture& report) {
  // Settled when the finger comes down: one that lands while touches are disabled stays ignored,
  // even if they are enabled before it lifts.
  GestureDict[report.finger].handled = curSceneShowState;
  if (!curSceneShowState) return;
  Audio().PlaySound(Random().Pick(GameConfig::ClickAudioIds));

  KiruGesture& gesture = GestureOf(report.finger);
  gesture.RaycastRes = PickUnits(report.position);
  gesture.FirstCollider = gesture.RaycastRes.empty() ? nullptr : gesture.RaycastRes.front().hit.collider;
  curDraggingObject_ = gesture.FirstCollider ? Ref<Node>(gesture.FirstCollider->GetNode()) : nullptr;
  // The dip is in world units and has to become pixels: 1.5 units at 100 pixels a unit take 150
  // off y.
  gesture.ScreenPos = report.position - Vec2(0, SceneCam().MoveOffset() * SceneCam().DragMoveRatio());
  TouchStartEvent.Raise(gesture);
}

void TouchRouter::OnTouchUp(const Gesture& report) {
  Finger& finger = GestureDict[report.finger];
  // The flag is taken down even when nothing was picked, so one touch can give no more than one
  // click.
  if (!std::exchange(finger.handled, false) || !report.picked) return;
  curPickedObject_ = report.picked;
  ClickEvent.Raise(*finger.gesture);
  // Only after the click, whose listeners are handed this same gesture with its hits.
  finger.gesture->RaycastRes.clear();
  curDraggingObject_ = {};
}

void TouchRouter::OnDragStart(const Gesture& report) {
  Finger& finger = GestureDict[report.finger];
  finger.dragging = finger.handled;
  if (DeliverDrag(report, DragStartEvent)) swipeStartPos_ = report.position;
}

void TouchRouter::OnDragging(const Gesture& report) {
  if (DeliverDrag(report, DraggingEvent)) OnSwipping(report);
}

void TouchRouter::OnDragEnd(const Gesture& report) {
  // Cleared before the event, so that a listener that disables touches does not make
  // EndRunningDrags raise the end a second time.
  GestureDict[report.finger].dragging = false;
  if (DeliverDrag(report, DragEndEvent)) OnSwipeEnd(report);
}

bool TouchRouter::DeliverDrag(const Gesture& report, const GestureEvent& event) {
  const Finger& finger = GestureDict[report.finger];
  if (!finger.handled) return false;
  finger.gesture->ScreenPos = report.position;
  event.Raise(*finger.gesture);
  // True lets the caller pan the camera: the finger is handled and holds no hits.
  return finger.gesture->RaycastRes.empty();
}

void TouchRouter::OnSwipeStart(const Gesture& report) {
  if (curSceneShowState) swipeStartPos_ = report.position;
}

void TouchRouter::OnSwipping(const Gesture& report) {
  if (curSceneShowState) SceneCam().MoveCamera(report.delta, 0);
}

void TouchRouter::OnSwipeEnd(const Gesture& report) {
  // While the finger moves, the camera may go to the very end of its range. The inset pulls it
  // back afterwards: in a range of -10 to 10, a target of 10 becomes 8.8.
  if (curSceneShowState) SceneCam().MoveCamera(report.delta, SceneCamera::DRAG_OUTOFBORDER_RANGE);
}

}  // namespace kiru
