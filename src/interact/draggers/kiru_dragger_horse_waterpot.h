#pragma once

#include "interact/draggers/kiru_dragger_decorator.h"

namespace kiru {

// A drink for the horses. Carried to a horse's mouth, it goes home in a puff, by its rollback behaviour.
class KiruDraggerHorseWaterpot : public KiruDraggerDecorator {
 public:
  using KiruDraggerDecorator::KiruDraggerDecorator;

  void OnDraggingUnit(KiruGesture& gesture) override;

 private:
  bool IsAtAMouth() const;
};

}  // namespace kiru
