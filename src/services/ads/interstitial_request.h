#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace kiru {

// A button's one pending request for an interstitial, after which the game goes on whatever the result:
//
//   void Hud::BtnBackClickHandle() { adRoutine.Start(*this, [this] { BackToMap(); }); }
//
// Inside a routine of your own, await Ads().ReqInterstitialAdRoutine() instead.
class InterstitialRequest {
 public:
  InterstitialRequest() = default;
  InterstitialRequest(const InterstitialRequest&) = delete;
  InterstitialRequest& operator=(const InterstitialRequest&) = delete;
  ~InterstitialRequest() { Stop(); }

  // Ignored while a request is pending. `goOn` runs in a later frame, or inside this call if someone else's
  // request is running. By then this one is no longer pending, and `goOn` may destroy the owner.
  void Start(Object& owner, Action goOn);
  // Drops the callback and frees the ads module. The owner's end does the same.
  void Stop() { routine_.Stop(); }

  bool IsPending() const { return static_cast<bool>(routine_); }

 private:
  RoutineHandle routine_;
};

}  // namespace kiru
