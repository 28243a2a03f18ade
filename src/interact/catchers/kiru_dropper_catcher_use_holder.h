#pragma once

#include "interact/catchers/kiru_dropper_catcher_base.h"

namespace kiru {

// A surface whose riders are ordered by the holder of the same unit, together with what that holds. The kinds
// live beside their holders: holders/media/kiru_dropper_catcher_move_cam.h and
// holders/courts/kiru_dropper_catcher_playground.h.
template <class T>
class KiruDropperCatcherReorderUseHolder : public KiruDropperCatcherNormal {
 public:
  using KiruDropperCatcherNormal::KiruDropperCatcherNormal;

  Ref<T> Holder() const { return GetTargetBehaviourDecorator<T>(); }
  void ReOrder(int baseOrder, bool ifSaveOrder) override {
    if (const Ref<T> holder = Holder()) return holder->ReOrder(baseOrder, ifSaveOrder);
    KiruDropperCatcherNormal::ReOrder(baseOrder, ifSaveOrder);
  }
};

}  // namespace kiru
