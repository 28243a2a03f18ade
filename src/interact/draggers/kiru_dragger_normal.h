#pragma once

#include "interact/draggers/kiru_dragger_decorator.h"

namespace kiru {

// The plain dragger. A touch plays relatedIntVals[0], if there is one.
class KiruDraggerNormal : public KiruDraggerDecorator {
 public:
  using KiruDraggerDecorator::KiruDraggerDecorator;

 protected:
  void AddEvent() override;
  virtual void OnTouchStartHandle(KiruGesture& gesture);
  virtual void OnTouchEndHandle(KiruGesture& gesture);

 private:
  // The sound has played, and waits for a click on the unit before it plays again.
  bool ifPlayed = false;
};

}  // namespace kiru
