#pragma once

#include "interact/draggers/kiru_dragger_decorator.h"

namespace kiru {

// A petal for the hotel's pool. Carried over the water it is taken, and goes home by its rollback behaviour.
class KiruDraggerHotelPetal final : public KiruDraggerDecorator {
 public:
  // A look under the petal every so many frames.
  static constexpr int Validate_Rate = 10;

  using KiruDraggerDecorator::KiruDraggerDecorator;

  void OnDraggingUnit(KiruGesture& gesture) override;

 private:
  // From the unit's root to the spot that must be over the water.
  Vec3 ValidateOffset{0};
};

}  // namespace kiru
