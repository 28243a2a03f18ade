#include "unregistered/seashore/seashore_left_desk.h"

#include "interact/draggers/kiru_dragger_decorator.h"
#include "interact/kiru_interact_manager.h"
#include "interact/kiru_interact_utils.h"
#include "interact/scene_effects.h"
#include "interact/touch_router.h"

namespace kiru {

SeashoreLeftDesk_CB::SeashoreLeftDesk_CB(Owned<IKiruUnit> inner, int behaviourId)
    : KiruCustomDecoratorBase(std::move(inner), behaviourId),
      AreaUnitDict{{"1", 16011}, {"2", 16009}, {"3", 16010}} {}

SeashoreRihgtDeskFoodArea_CB::SeashoreRihgtDeskFoodArea_CB(Owned<IKiruUnit> inner, int behaviourId)
    : SeashoreLeftDesk_CB(std::move(inner), behaviourId) {
  AreaUnitDict = {{"1", 16028}, {"2", 16030}, {"3", 16029}};
}

void SeashoreLeftDesk_CB::AddEvent() {
  Touches().DragStartEvent.Add(this, &SeashoreLeftDesk_CB::OnBeginDragHandle);
  Touches().DraggingEvent.Add(this, &SeashoreLeftDesk_CB::OnDragHandle);
  Touches().DragEndEvent.Add(this, &SeashoreLeftDesk_CB::OnEndDragHandle);
}

void SeashoreLeftDesk_CB::OnBeginDragHandle(KiruGesture& gesture) {
  if (!IsFirstHit(gesture)) return;
  LetGo();  // Of another finger's item, which would else hang in the air.
  const std::string& area = gesture.FirstCollider->GetNode().Name();
  const auto unitId = AreaUnitDict.find(area);
  if (unitId == AreaUnitDict.end())
    Fail("the area '{}' of {} hands out nothing", area, KiruUnitCfg().unitName);
  SetLatestGestureFingerIndex(gesture.FingerIndex);

  const Ref<IKiruUnit> item = CurScene().SpawnUnit(unitId->second);
  const Ref<KiruDraggerDecorator> dragger = item->GetTargetBehaviourDecorator<KiruDraggerDecorator>();
  if (!dragger) {
    Interact().DiposeUnit(*item);
    Fail("what the area '{}' of {} hands out has no dragger", area, KiruUnitCfg().unitName);
  }
  const Vec3 touched = KiruInteractUtils::ScreenPosToScenePos(gesture.ScreenPos);
  item->TrsKiru()->SetPosition(touched);
  Effects().PlayStarEffAtPos(touched);

  curCreateUnit_ = item;
  draggerUnit = dragger;
  newGesture = gesture.Clone();
  newGesture->RaycastRes.erase(newGesture->RaycastRes.begin());
  newGesture->FirstCollider = draggerUnit->DragCollider();
  draggerUnit->OnBeginDragUnit(*newGesture);
}

void SeashoreLeftDesk_CB::OnDragHandle(KiruGesture& gesture) {
  if (!IsCarrying(gesture)) return;
  newGesture->ScreenPos = gesture.ScreenPos;
  draggerUnit->OnDraggingUnit(*newGesture);
}

void SeashoreLeftDesk_CB::OnEndDragHandle(KiruGesture& gesture) {
  if (!IsCarrying(gesture)) return;
  newGesture->ScreenPos = gesture.ScreenPos;
  LetGo();
}

// A disposed item leaves an empty handle, and is led no further.
bool SeashoreLeftDesk_CB::IsCarrying(const KiruGesture& gesture) const {
  return draggerUnit && newGesture && gesture.FingerIndex == LatestGestureFingerIndex() &&
         IsFirstHit(gesture);
}

void SeashoreLeftDesk_CB::LetGo() {
  if (const Ref<KiruDraggerDecorator> dragger = std::exchange(draggerUnit, {}))
    dragger->OnEndDragUnit(*newGesture);
  newGesture = {};
  curCreateUnit_ = {};
}

void SeashoreLeftDesk_CB::Dispose() {
  LetGo();
  KiruCustomDecoratorBase::Dispose();
}

}  // namespace kiru
