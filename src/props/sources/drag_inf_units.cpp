/*
 * Makes a new unit when a drag starts on the source and leads that unit's dragger with a copy of
 * the gesture. The later touch events pass through IsCarrying, which wants a live dragger and the
 * finger that began the drag. LetGo ends the carry, whether the finger lifts, a new drag starts
 * here or the source is disposed of.
 */
#include "props/sources/drag_inf_units.h"

#include "interact/draggers/kiru_dragger_decorator.h"
#include "interact/kiru_interact_manager.h"
#include "interact/kiru_interact_utils.h"
#include "interact/scene_effects.h"
#include "interact/touch_router.h"

namespace kiru {

void DragInfUnits_CB::AddEvent() {
  Touches().DragStartEvent.Add(this, &DragInfUnits_CB::OnDragStart);
  Touches().DraggingEvent.Add(this, &DragInfUnits_CB::OnDragging);
  Touches().DragEndEvent.Add(this, &DragInfUnits_CB::OnDragEnd);
}

void DragInfUnits_CB::OnDragStart(KiruGesture& gesture) {
  if (!IsFirstHit(gesture)) return;
  LetGo();  // Of another finger's item, which would else hang in the air.
  // Asked after the release above, so even when nothing is handed out the former item has been put
  // down.
  const std::optional<int> itemId = HandedOutUnitId(gesture);
  if (!itemId) return;
  SetLatestGestureFingerIndex(gesture.FingerIndex);

  const Ref<IKiruUnit> item = CurScene().SpawnUnit(*itemId);
  draggerUnit = item->GetTargetBehaviourDecorator<KiruDraggerDecorator>();
  if (!draggerUnit) {
    Interact().DiposeUnit(*item);
    Fail("what {} hands out has no dragger", KiruUnitCfg().unitName);
  }
  const Vec3 touched = KiruInteractUtils::ScreenPosToScenePos(gesture.ScreenPos);
  item->TrsKiru()->SetPosition(touched);
  Effects().PlayStarEffAtPos(touched);
  PlayHandOutSound();

  curCreateUnit_ = item;
  newGesture = gesture.Clone();
  // The first hit is this source. Without it, and with the item's own collider named instead, the
  // copy reads as a drag that began on the item.
  newGesture->RaycastRes.erase(newGesture->RaycastRes.begin());
  newGesture->FirstCollider = draggerUnit->DragCollider();
  draggerUnit->OnBeginDragUnit(*newGesture);
}

void DragInfUnits_CB::OnDragging(KiruGesture& gesture) {
  if (!IsCarrying(gesture)) return;
  newGesture->ScreenPos = gesture.ScreenPos;
  draggerUnit->OnDraggingUnit(*newGesture);
}

void DragInfUnits_CB::OnDragEnd(KiruGesture& gesture) {
  if (!IsCarrying(gesture)) return;
  // Lets the item go where the finger lifted, not where it last moved.
  newGesture->ScreenPos = gesture.ScreenPos;
  LetGo();
}

void DragInfUnits_CB::Dispose() {
  LetGo();
  KiruCustomDecoratorBase::Dispose();
}

bool DragInfUnits_CB::IsCarrying(const KiruGesture& gesture) const {
  return draggerUnit && gesture.FingerIndex == LatestGestureFingerIndex();
}

void DragInfUnits_CB::LetGo() {
  // draggerUnit is emptied before the call, so a LetGo reached from within it cannot end the drag
  // twice. newGesture has to last until the call returns.
  if (const Ref<KiruDraggerDecorator> dragger = std::exchange(draggerUnit, {}))
    dragger->OnEndDragUnit(*newGesture);
  newGesture = {};
  curCreateUnit_ = {};
}

}  // namespace kiru
