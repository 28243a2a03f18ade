#pragma once

#include "holders/courts/kiru_holder_play_ground.h"
#include "holders/media/kiru_holder_camera_move.h"
#include "interact/catchers/kiru_dropper_catcher_base.h"

namespace kiru {

// A surface whose riders are ordered by the holder of the same unit, together with what that holds.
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

using KiruDropperCatcherMoveCam = KiruDropperCatcherReorderUseHolder<KiruHolderCameraMove>;

// Nothing falls on the ball court's ground while it changes.
class KiruDropperCatcherPlayground : public KiruDropperCatcherReorderUseHolder<KiruHolderPlayGround> {
 public:
  using KiruDropperCatcherReorderUseHolder::KiruDropperCatcherReorderUseHolder;

  bool CanBeSearched() const override { return Holder() && !Holder()->ifGroundChanging(); }
};

}  // namespace kiru
