/*
 * Drives a new unit's dragger directly with a separate gesture object. Begin either fills all
 * three fields or leaves them empty; Drag and End pass on just the finger's new screen position.
 * End clears the fields even if the unit was disposed of during the drag.
 */
#include "interact/draggers/dragger_hand_over.h"

#include <fmt/format.h>

#include "engine/core/error.h"
#include "interact/draggers/kiru_dragger_decorator.h"
#include "interact/model/kiru_unit.h"

namespace kiru {

void DraggerHandOver::Begin(const KiruGesture& gesture, Ref<IKiruUnit> unit, std::string_view giver) {
  CurCreateUnit = unit;
  draggerUnit = unit->GetTargetBehaviourDecorator<KiruDraggerDecorator>();
  if (!draggerUnit) {
    ReportFailure(giver, fmt::format("what it hands out, {}, has no dragger, so it stays where it appeared",
                                     unit->KiruUnitCfg().id));
    Forget();
    return;
  }
  newGesture = gesture.Clone();
  if (!newGesture->RaycastRes.empty()) newGesture->RaycastRes.erase(newGesture->RaycastRes.begin());
  // The dragger ignores a beginning whose first collider is not its own, so this must be set
  // before OnBeginDragUnit.
  newGesture->FirstCollider = draggerUnit->DragCollider();
  draggerUnit->OnBeginDragUnit(*newGesture);
}

bool DraggerHandOver::InProgress() const { return draggerUnit && !draggerUnit->ifDisposed() && newGesture; }

void DraggerHandOver::Drag(const KiruGesture& gesture) {
  if (!InProgress()) return;
  newGesture->ScreenPos = gesture.ScreenPos;
  draggerUnit->OnDraggingUnit(*newGesture);
}

void DraggerHandOver::End(const KiruGesture& gesture) {
  if (InProgress()) {
    newGesture->ScreenPos = gesture.ScreenPos;
    draggerUnit->OnEndDragUnit(*newGesture);
  }
  Forget();
}

void DraggerHandOver::Forget() {
  CurCreateUnit = {};
  draggerUnit = {};
  newGesture = {};
}

}  // namespace kiru
