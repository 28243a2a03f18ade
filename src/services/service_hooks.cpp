#include "services/service_hooks.h"

#include "engine/core/global.h"
#include "framework/app/app_hooks.h"
#include "platform/ads/ad_network.h"
#include "platform/settings.h"
#include "services/ads/admob_extension.h"
#include "services/ads/ads_module.h"
#include "services/analytics/analytics_module.h"
#include "services/privacy/att.h"
#include "services/prompts/rating_prompt.h"

namespace kiru {
namespace {

constexpr int kCachedOpenAds = 1;

void InitAds() {
  CurrentAdNetwork().Initialize([] { Ads().ifAdmobInit = true; });
  AdmobExtension::Instance().Init();
  AdmobExtension::Instance().CacheOpenAd(Global<Settings>().openAdId, kCachedOpenAds);
}

void ShowSplashAd(float timeoutSeconds, Action complete, Action failed) {
  AdmobExtension& extension = AdmobExtension::Instance();
  extension.SplashCompleteCallback.Add(&extension, std::move(complete));
  extension.SplashFailedCallback.Add(&extension, std::move(failed));
  extension.InitSplash(Global<Settings>().splashAdId);
  extension.ShowSplash(timeoutSeconds);
}

}  // namespace

void ConnectServiceHooks(AppHooks& hooks) {
  hooks.askTrackingConsent = ATT::OnReady;
  hooks.initAds = InitAds;
  hooks.showSplashAd = ShowSplashAd;
  hooks.adsModule = Ads;
  hooks.analyticsModule = Analytics;
  hooks.showHighPraise = RoutineUtils::ShowHighPraise;
}

}  // namespace kiru
