#include "services/ads/test_admob.h"

#include "engine/assets/fields.h"
#include "engine/core/main_queue.h"
#include "engine/ui/text.h"
#include "framework/util/while_alive.h"
#include "platform/ads/ad_network.h"
#include "platform/settings.h"
#include "services/ads/admob_extension.h"
#include "services/ads/ads_module.h"

namespace kiru {
namespace {

constexpr float kOpenAdDelay = 0.2f;
constexpr int kCachedOpenAds = 1;

}  // namespace

const std::string& TestAdmob::APP_ID() { return Global<Settings>().testAppId; }
const std::string& TestAdmob::SPLASH_ID() { return Global<Settings>().testSplashAdId; }
const std::string& TestAdmob::OPEN_AD_ID() { return Global<Settings>().testOpenAdId; }

void TestAdmob::Describe(Fields& fields) { fields("txt", txt); }

void TestAdmob::OnStart() {
  AdmobExtension& extension = AdmobExtension::Instance();
  CurrentAdNetwork().Initialize([] {});
  ListenToReports();
  extension.Init();

  output("init splash " + SPLASH_ID());
  extension.InitSplash(SPLASH_ID());
  output("call show splash timeout 6f");
  extension.ShowSplash(AdsModule::SPLASH_AD_TIMEOUT_DURATION);
  output("call cache " + OPEN_AD_ID());
  extension.CacheOpenAd(OPEN_AD_ID(), kCachedOpenAds);
}

void TestAdmob::ListenToReports() {
  AdmobExtension& extension = AdmobExtension::Instance();
  extension.SplashCompleteCallback.Add(this, [this] { OutputNextFrame("Splash Complete"); });
  extension.SplashFailedCallback.Add(
      this, [this](const std::string& reason) { OutputNextFrame("Splash failed " + reason); });
  extension.OpenAdCompleteCallback.Add(this, [this] { OutputNextFrame("open ad complete"); });
  extension.OpenAdFailedCallback.Add(
      this, [this](const std::string& reason) { OutputNextFrame("open ad failed " + reason); });
  extension.OpenAdShowedCallback.Add(this, [this] { OutputNextFrame("open ad showed"); });
  extension.OpenAdLoadedCallback.Add(this, [this] { OutputNextFrame("open ad loaded"); });
}

void TestAdmob::OnFocus(bool focused) {
  if (!focused) {
    isInBackground = AdmobExtension::Instance().IsInBackground();
  } else if (std::exchange(isInBackground, false)) {
    output("try to show open ad");
    StartRoutine(*this, WaitToShowAd(kOpenAdDelay));
  }
}

Routine TestAdmob::WaitToShowAd(float seconds) {
  co_await Seconds{seconds};
  AdmobExtension::Instance().ShowOpenAd();
}

void TestAdmob::output(const std::string& msg) { txt->SetText(txt->GetText() + "\n" + msg); }

void TestAdmob::OutputNextFrame(std::string msg) {
  Global<MainQueue>().Post(WhileAlive(*this, [this, msg = std::move(msg)] { output(msg); }));
}

}  // namespace kiru
