#include "services/ads/interstitial_request.h"

#include "services/ads/ads_module.h"

namespace kiru {

void InterstitialRequest::Start(Object& owner, Action goOn) {
  if (IsPending()) return;
  const auto finish = [this, goOn = std::move(goOn)](AdsModule::EAdState) {
    routine_ = {};
    if (goOn) goOn();
  };
  // When it was answered inside the call, `goOn` may have started the next request or destroyed this one.
  if (const RoutineHandle running = StartRoutine(owner, Ads().ReqInterstitialAdRoutine(finish))) {
    routine_ = running;
  }
}

}  // namespace kiru
