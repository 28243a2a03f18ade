/*
 * Fills in the hooks through which start-up reaches the ads, the analytics, the tracking consent,
 * the store's record and the rating prompt. The splash ad and the store lookup are connected only
 * if the settings name them, so whoever calls those two hooks must expect them to be unset.
 */
#include "services/service_hooks.h"

#include "engine/core/global.h"
#include "engine/core/outside_file.h"
#include "framework/app/app_hooks.h"
#include "framework/time/frame_hub.h"
#include "platform/ads/ad_network.h"
#include "platform/settings.h"
#include "platform/web.h"
#include "services/ads/admob_extension.h"
#include "services/ads/ads_module.h"
#include "services/analytics/analytics_module.h"
#include "services/privacy/att.h"
#include "services/prompts/rating_prompt.h"

namespace kiru {
namespace {

constexpr int kCachedOpenAds = 1;

// The flag is raised by the network's own callback. The two calls after it do not look at the
// flag.
void InitAds() {
  CurrentAdNetwork().Initialize([] { Ads().ifAdmobInit = true; });
  AdmobExtension::Instance().Init();
  AdmobExtension::Instance().CacheOpenAd(AdsModule::OPEN_ADS_ID(), kCachedOpenAds);
}

void ShowSplashAd(float timeoutSeconds, Action complete, Action failed) {
  AdmobExtension& extension = AdmobExtension::Instance();
  // Both handlers are added before the splash is set up and shown, so that an early result is not
  // missed.
  extension.SplashCompleteCallback.Add(&extension, std::move(complete));
  extension.SplashFailedCallback.Add(&extension, std::move(failed));
  extension.InitSplash(AdsModule::SPLASH_ADS_ID());
  extension.ShowSplash(timeoutSeconds);
}

using StoreReply = std::function<void(std::string record)>;

// Takes the reply by value, so that it lives in the routine's frame for as long as the request
// runs. The same holds for `record`, to which the request is given a pointer.
Routine LookUpRoutine(StoreReply reply) {
  const Settings& settings = Global<Settings>();
  std::optional<std::string> record;
  Routine get =
      WebGet(settings.storeLookupAddress + settings.storeAppId, &record, kWebSeconds, kMostOutsideBytes);
  co_await get;
  // With no record there is no reply at all, so a caller must not wait for one without a limit of
  // its own.
  if (record) reply(*record);
}

}  // namespace

void ConnectServiceHooks(AppHooks& hooks) {
  const Settings& settings = Global<Settings>();
  hooks.askTrackingConsent = ATT::OnReady;
  hooks.initAds = InitAds;
  if (!settings.splashAdId.empty()) hooks.showSplashAd = ShowSplashAd;
  if (!settings.storeLookupAddress.empty()) {
    hooks.lookUpStoreRecord = [](StoreReply reply) { Hub().StartRoutine(LookUpRoutine(std::move(reply))); };
  }
  hooks.adsModule = Ads;
  hooks.analyticsModule = Analytics;
  hooks.showHighPraise = RoutineUtils::ShowHighPraise;
}

}  // namespace kiru
