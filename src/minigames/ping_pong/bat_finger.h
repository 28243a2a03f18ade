#pragma once

#include "engine/core/object.h"
#include "framework/touch/c_touch_manager.h"

namespace kiru {

// The one finger that holds a bat or a racket, heard through CTouchManager. It lets go when its owner goes.
class BatFinger {
 public:
  BatFinger() = default;
  BatFinger(const BatFinger&) = delete;
  BatFinger& operator=(const BatFinger&) = delete;
  ~BatFinger() { Release(); }

  template <class Owner>
  void Take(Owner* owner, int fingerId, void (Owner::*onMove)(const VTouch&),
            void (Owner::*onRelease)(const VTouch&)) {
    Release();
    listener_ = Create<CTouchListener>(fingerId);
    listener_->MoveAction.Add(owner, onMove);
    listener_->ReleaseAction.Add(owner, onRelease);
    CTouchManager::Instance().AddListener(fingerId, listener_);
  }
  // Safe from inside the finger's own release.
  void Release();
  bool Held() const { return static_cast<bool>(listener_); }

 private:
  Owned<CTouchListener> listener_;
};

}  // namespace kiru
