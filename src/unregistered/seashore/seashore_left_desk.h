#pragma once

#include <map>
#include <string>

#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class KiruDraggerDecorator;

// A counter of item areas that never run out: a drag that starts on an area carries a new item of that area's
// unit row away. Each area is a collider whose node name is a key of AreaUnitDict.
class SeashoreLeftDesk_CB : public KiruCustomDecoratorBase {
 public:
  SeashoreLeftDesk_CB(Owned<IKiruUnit> inner, int behaviourId);

  // Lets a carried item go, so that it falls rather than hang in the air.
  void Dispose() override;

  // The item that the current drag carries; empty between drags.
  Ref<IKiruUnit> CurCreateUnit() const { return curCreateUnit_; }

 protected:
  std::map<std::string, int, std::less<>> AreaUnitDict;

 private:
  void AddEvent() override;
  void OnBeginDragHandle(KiruGesture& gesture);
  void OnDragHandle(KiruGesture& gesture);
  void OnEndDragHandle(KiruGesture& gesture);
  bool IsCarrying(const KiruGesture& gesture) const;
  void LetGo();

  Ref<IKiruUnit> curCreateUnit_;
  Ref<KiruDraggerDecorator> draggerUnit;
  // The finger's own record names the desk, so the item's dragger is led by this copy.
  Owned<KiruGesture> newGesture;
};

// The food area of the counter on the other side.
class SeashoreRihgtDeskFoodArea_CB final : public SeashoreLeftDesk_CB {
 public:
  SeashoreRihgtDeskFoodArea_CB(Owned<IKiruUnit> inner, int behaviourId);
};

}  // namespace kiru
