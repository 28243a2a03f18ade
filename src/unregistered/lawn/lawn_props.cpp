#include "unregistered/lawn/lawn_props.h"

#include "engine/core/error.h"
#include "interact/draggers/kiru_dragger_decorator.h"
#include "interact/kiru_interact_manager.h"
#include "interact/kiru_interact_utils.h"
#include "interact/scene_effects.h"
#include "interact/touch_router.h"

namespace kiru {
namespace {

// What the cart hands out.
constexpr int kCakeUnit = 12150;

}  // namespace

// --- The cake cart

void LawnCartCake_CB::AddEvent() {
  Touches().DragStartEvent.Add(this, &LawnCartCake_CB::OnBeginDragHandle);
  Touches().DraggingEvent.Add(this, &LawnCartCake_CB::OnDraggingHandle);
  Touches().DragEndEvent.Add(this, &LawnCartCake_CB::OnDragEndHandle);
}

bool LawnCartCake_CB::IsHandingOver() const {
  return draggerUnit && !draggerUnit->ifDisposed() && newGesture;
}

bool LawnCartCake_CB::IsOwnFinger(const KiruGesture& gesture) const {
  return gesture.FingerIndex == LatestGestureFingerIndex() && IsFirstHit(gesture);
}

void LawnCartCake_CB::OnBeginDragHandle(KiruGesture& gesture) {
  if (!IsFirstHit(gesture)) return;
  // A second finger must not take the first one's cake away from it.
  if (IsHandingOver() && gesture.FingerIndex != LatestGestureFingerIndex()) return;
  SetLatestGestureFingerIndex(gesture.FingerIndex);

  CurCreateUnit = CurScene().SpawnUnit(kCakeUnit);
  CurCreateUnit->TrsKiru()->SetParent(CurScene().KiruScene());
  const Vec3 touched = KiruInteractUtils::ScreenPosToScenePos(gesture.ScreenPos);
  CurCreateUnit->TrsKiru()->SetPosition(touched);
  Effects().PlayStarEffAtPos(touched);
  draggerUnit = CurCreateUnit->GetTargetBehaviourDecorator<KiruDraggerDecorator>();
  if (!draggerUnit) {
    ReportFailure(KiruUnitCfg().unitName, "the cart's cake has no dragger, so it stays where it appeared");
    return;
  }
  newGesture = gesture.Clone();
  newGesture->RaycastRes.erase(newGesture->RaycastRes.begin());
  newGesture->FirstCollider = draggerUnit->DragCollider();
  draggerUnit->OnBeginDragUnit(*newGesture);
}

void LawnCartCake_CB::OnDraggingHandle(KiruGesture& gesture) {
  if (!IsOwnFinger(gesture) || !IsHandingOver()) return;
  newGesture->ScreenPos = gesture.ScreenPos;
  draggerUnit->OnDraggingUnit(*newGesture);
}

void LawnCartCake_CB::OnDragEndHandle(KiruGesture& gesture) {
  if (!IsOwnFinger(gesture)) return;
  if (IsHandingOver()) {
    newGesture->ScreenPos = gesture.ScreenPos;
    draggerUnit->OnEndDragUnit(*newGesture);
  }
  CurCreateUnit = {};
  draggerUnit = {};
  newGesture = {};
}

void LawnCartCake_CB::Dispose() {
  // A cake already out is the venue's, and stays.
  CurCreateUnit = {};
  draggerUnit = {};
  newGesture = {};
  KiruCustomDecoratorBase::Dispose();
}

// --- The fairy lights

void LawnColorfulLight_CB::SetUp() {
  goFlare = TrsKiru()->Require("flare");
  goFlare->SetActive(false);
  goLight = TrsKiru()->Require("light");
  KiruCustomDecoratorBase::SetUp();
  ChangeState(false);
}

void LawnColorfulLight_CB::ChangeState(bool state) {
  ifOn = state;
  goLight->SetActive(state);
}

}  // namespace kiru
