#pragma once

#include <optional>

#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class KiruDraggerDecorator;

// A basket that never runs out: a drag that starts on it carries a new item away.
// Row: relatedIntVal the item's unit row, which must have a dragger; relatedIntVals one sound, or none.
class DragInfUnits_CB : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  // Lets go of an item still in the hand, which would else hang in the air.
  void Dispose() override;

  // The item that the current drag carries; empty between drags.
  Ref<IKiruUnit> CurCreateUnit() const { return curCreateUnit_; }

 protected:
  // The unit row of the item that a drag beginning with this gesture carries away; none hands out nothing.
  virtual std::optional<int> HandedOutUnitId(const KiruGesture&) const {
    return CustomBehaviourCfg.relatedIntVal;
  }
  // Sources that read nothing of their rows hand out in silence.
  virtual void PlayHandOutSound() const { PlayListedSound(0); }

 private:
  void AddEvent() override;
  void OnDragStart(KiruGesture& gesture);
  void OnDragging(KiruGesture& gesture);
  void OnDragEnd(KiruGesture& gesture);
  bool IsCarrying(const KiruGesture& gesture) const;
  void LetGo();

  Ref<IKiruUnit> curCreateUnit_;
  Ref<KiruDraggerDecorator> draggerUnit;
  // The finger's own record names the source, so the item's dragger is led by this copy.
  Owned<KiruGesture> newGesture;
};

}  // namespace kiru
