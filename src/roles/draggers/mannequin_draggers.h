#pragma once

#include "roles/draggers/kiru_dragger_role.h"

namespace kiru {

// A mannequin never moves. A drag on it takes off the hat, if that was touched, and otherwise the clothes.
class KiruDraggerFakeRole : public KiruDraggerRole {
 public:
  using KiruDraggerRole::KiruDraggerRole;

  void OnBeginDragUnit(KiruGesture& gesture) final;
  void OnDraggingUnit(KiruGesture& gesture) final;
  void OnEndDragUnit(KiruGesture& gesture) final;

 protected:
  virtual bool TakesHeadwear(const KiruGesture& gesture) const;
};

// A hat stand gives up its hat wherever it is touched.
class KiruDraggerNoBodyEmptyHeadFakeRole final : public KiruDraggerFakeRole {
 public:
  using KiruDraggerFakeRole::KiruDraggerFakeRole;

 private:
  bool TakesHeadwear(const KiruGesture&) const override { return true; }
};

// A dress form has only clothes to give.
class KiruDraggerNoHeadEmptyBody final : public KiruDraggerFakeRole {
 public:
  using KiruDraggerFakeRole::KiruDraggerFakeRole;
};

}  // namespace kiru
