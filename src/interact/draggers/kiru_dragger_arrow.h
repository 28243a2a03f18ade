/*
 * Adds to the plain dragger a lookup of its unit's arrow placer, made afresh at each call.
 */
#pragma once

#include "interact/draggers/kiru_dragger_decorator.h"
#include "interact/placers/range_placers.h"

namespace kiru {

class KiruDraggerArrow : public KiruDraggerDecorator {
 public:
  using KiruDraggerDecorator::KiruDraggerDecorator;

  Ref<KiruPlacerArrow> ArrowPlacer() const { return GetTargetBehaviourDecorator<KiruPlacerArrow>(); }
};

}  // namespace kiru
