#pragma once

#include "interact/droppers/kiru_dropper_decorator.h"

namespace kiru {

// When its venue is left, a role that rides on a catcher, or falls towards one, notes its place there and
// goes back to the drawer.
class KiruDropperRole : public KiruDropperDecorator {
 public:
  using KiruDropperDecorator::KiruDropperDecorator;

 protected:
  void AddEvent() override;

 private:
  void OnSceneHideHandle(const DKValue<int, int>& change);
};

// These two fall in the plain way, which sets the catcher off.
class KiruDropperClothes : public KiruDropperDecorator {
 public:
  using KiruDropperDecorator::KiruDropperDecorator;
};

class KiruDropperHeadwear : public KiruDropperDecorator {
 public:
  using KiruDropperDecorator::KiruDropperDecorator;
};

}  // namespace kiru
