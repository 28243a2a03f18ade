#pragma once

#include "interact/draggers/kiru_dragger_decorator.h"

namespace kiru {

class KiruHolderRoleNew;

// Carries a role by any part of its body, and into the open drawer. A drag that begins on its hat or on what
// it holds is handed over to that item, which comes off.
class KiruDraggerRole : public KiruDraggerDecorator {
 public:
  using KiruDraggerDecorator::KiruDraggerDecorator;

  KiruHolderRoleNew& RoleHolder() const;
  // The role's sort point follows the finger.
  Vec3 DragOffset() const override { return {-SortNodeOffset(), 0}; }

  void OnBeginDragUnit(KiruGesture& gesture) override;
  void OnDraggingUnit(KiruGesture& gesture) override;
  void OnEndDragUnit(KiruGesture& gesture) override;

 protected:
  void AddEvent() override;
  int OnBeginDragRenderOrder() const override;

  bool IsOnBody(const KiruGesture& gesture) const;
  static bool Touched(const KiruGesture& gesture, Ref<IKiruUnit> item);
  // An item's dragger normally takes the gesture for itself. For as long as it does not, the two Forward
  // steps pass the rest of the drag on; they tell whether the gesture was the one handed over.
  void HandOver(const IKiruUnit& item, const KiruGesture& gesture);
  bool ForwardMove(const KiruGesture& gesture);
  bool ForwardEnd(const KiruGesture& gesture);

 private:
  Ref<IKiruUnit> TouchedItem(const KiruGesture& gesture) const;
  bool TryDropIntoDrawer();
  void LeaveScene();
  void BackToRolePanelHandle();

  // The item and the finger of the latest hand-over. Another finger may be carrying the role meanwhile.
  KiruIndex tmpDragInd;
  int handedFinger_ = 0;
  // The role is drawn in front of the HUD.
  bool ifChangeLayer = false;
};

}  // namespace kiru
