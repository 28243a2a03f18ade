#pragma once

#include "holders/courts/kiru_holder_play_ground.h"
#include "interact/catchers/kiru_dropper_catcher_use_holder.h"

namespace kiru {

// Nothing falls on the ball court's ground while it changes.
class KiruDropperCatcherPlayground : public KiruDropperCatcherReorderUseHolder<KiruHolderPlayGround> {
 public:
  using KiruDropperCatcherReorderUseHolder::KiruDropperCatcherReorderUseHolder;

  bool CanBeSearched() const override { return Holder() && !Holder()->ifGroundChanging(); }
};

}  // namespace kiru
