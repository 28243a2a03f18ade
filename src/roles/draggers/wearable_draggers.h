#pragma once

#include "interact/draggers/kiru_dragger_decorator.h"

namespace kiru {

class KiruDraggerClothesNew : public KiruDraggerDecorator {
 public:
  using KiruDraggerDecorator::KiruDraggerDecorator;
};

// A hat cannot be taken from a role that is lying down: the touch goes to the role.
class KiruDraggerHeadwearNew : public KiruDraggerDecorator {
 public:
  using KiruDraggerDecorator::KiruDraggerDecorator;

  bool CanBeSelected(const UnitHit&, const UnitHits&) const override;
};

}  // namespace kiru
