#pragma once

#include "interact/draggers/kiru_dragger_normal.h"

namespace kiru {

class KiruPlacerBalloon;

// A balloon that is picked up by any of its parts. A tap on it when it is blown up full, that did not become
// a drag, pops it: it bursts in its own colour, goes flat and is sent home.
class KiruDraggerChargableBalloon final : public KiruDraggerNormal {
 public:
  using KiruDraggerNormal::KiruDraggerNormal;

  bool IfDraggable(const Ref<Collider>& collider) const;
  bool IfHasBeenDragged() const { return ifHasBeenDragged; }
  // The balloon placer of the same unit.
  Ref<KiruPlacerBalloon> Placer();

  void OnBeginDragUnit(KiruGesture& gesture) override;
  void OnDraggingUnit(KiruGesture& gesture) override;
  void OnEndDragUnit(KiruGesture& gesture) override;

 protected:
  // It has no single drag collider.
  void InitDragCollider() override {}
  void AddEvent() override;
  void OnTouchStartHandle(KiruGesture& gesture) override;
  void ForceToBeginDragDraggerHandle(const UnitAndFinger& request) override;

 private:
  bool IsOwnFinger(const KiruGesture& gesture) const;
  void OnClickHandle(KiruGesture& gesture);
  void Pop(KiruPlacerBalloon& balloon);

  Ref<KiruPlacerBalloon> placer;
  bool ifHasBeenDragged = false;
};

}  // namespace kiru
