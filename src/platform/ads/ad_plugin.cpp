/*
 * Turns the ads of the current network into calls on AdPluginReports. InitSplash loads the splash
 * and ShowSplash hands it to a routine; open ads wait in a stock that is refilled after each
 * attempt to show one. Init must come first, since the reports go through the pointer it stores.
 */
#include "platform/ads/ad_plugin.h"

#include <algorithm>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/routine.h"
#include "platform/ads/ad_network.h"

namespace kiru {
namespace {

constexpr const char* kNoAd = "no ad";
constexpr const char* kTimedOut = "timed out";
constexpr const char* kNotShown = "could not be shown";

class NetworkAdPlugin : public AdPlugin {
 public:
  void Init(AdPluginReports& reports) override { reports_ = &reports; }

  void InitSplash(const std::string& adId) override {
    splash_ = CurrentAdNetwork().CreateAd(AdFormat::Splash, adId);
    splash_->Load();
  }

  void ShowSplash(float timeoutInSeconds) override {
    // The routine takes the ad over, so a second call without InitSplash finds none and reports
    // kNoAd, then completion.
    StartRoutine(*this, SplashRoutine(std::move(splash_), timeoutInSeconds));
  }

  void CacheOpenAds(const std::string& adId, int count) override {
    openAdId_ = adId;
    openAdCount_ = count;
    RefillOpenAds();
  }

  void ShowOpenAd() override { StartRoutine(*this, OpenAdRoutine()); }

  // Answers from the ads alone: false while a full-screen one is up or opening, true otherwise.
  bool IsAppBackground() const override { return !Ad::AnyCoversScreen(); }

  // There is no server to tell.
  void AddTestDevice(const std::string&) override {}

 private:
  Routine SplashRoutine(Owned<Ad> ad, float timeoutInSeconds) {
    const float deadline = Time().RealNow() + timeoutInSeconds;
    while (ad && ad->IsLoading() && Time().RealNow() < deadline) co_await NextFrame{};

    if (ad && ad->IsLoaded()) {
      ad->OnFailedToShow.Add(this, [this] { reports_->OnSplashFailed(kNotShown); });
      Routine show = ShowToItsEnd(std::move(ad));
      co_await show;
    } else {
      // Still loading here means that the deadline has passed; a failed load or a missing ad
      // counts as none.
      reports_->OnSplashFailed(ad && ad->IsLoading() ? kTimedOut : kNoAd);
    }
    reports_->OnSplashComplete();
  }

  Routine OpenAdRoutine() {
    // One ad never opens on top of another.
    if (Owned<Ad> ad = Ad::AnyCoversScreen() ? nullptr : TakeOpenAd()) {
      ad->OnOpening.Add(this, [this] { reports_->OnOpenAdShowed(); });
      ad->OnFailedToShow.Add(this, [this] { reports_->OnOpenAdFailed(kNotShown); });
      Routine show = ShowToItsEnd(std::move(ad));
      co_await show;
    } else {
      reports_->OnOpenAdFailed(kNoAd);
    }
    reports_->OnOpenAdComplete();
    RefillOpenAds();
  }

  static Routine ShowToItsEnd(Owned<Ad> ad) {
    // `ad` lives in the routine's frame, so the reference holds while the loop waits. The handler
    // is added before Show, which can close the ad at once.
    ad->OnClosed.Add(ad.get(), [&ad] { ad.reset(); });
    ad->Show();
    while (ad) co_await NextFrame{};
  }

  Owned<Ad> TakeOpenAd() {
    const auto ready = std::ranges::find_if(openAds_, &Ad::IsLoaded);
    return ready == openAds_.end() ? nullptr : std::move(*ready);
  }

  // Failed and silent loads are tried again, but only after a show: never in a loop.
  void RefillOpenAds() {
    // With a count of 2, one ad taken and one loaded, the slot emptied by TakeOpenAd goes and one
    // new ad is requested. An ad that is still loading is dropped as well.
    std::erase_if(openAds_, [](const Owned<Ad>& ad) { return !ad || !ad->IsLoaded(); });
    while (std::ssize(openAds_) < openAdCount_) {
      Ad& ad = *openAds_.emplace_back(CurrentAdNetwork().CreateAd(AdFormat::AppOpen, openAdId_));
      ad.OnLoaded.Add(this, [this] { reports_->OnOpenAdLoaded(); });
      ad.OnFailedToLoad.Add(this, [this] { reports_->OnOpenAdFailed(kNoAd); });
      ad.Load();
    }
  }

  void OnDestroy() override {
    // Ads not yet shown go with the plugin; one being shown belongs to its routine.
    splash_.reset();
    openAds_.clear();
  }

  AdPluginReports* reports_ = nullptr;
  Owned<Ad> splash_;
  std::string openAdId_;
  int openAdCount_ = 0;
  std::vector<Owned<Ad>> openAds_;
};

}  // namespace

Owned<AdPlugin> CreateAdPlugin() { return Create<NetworkAdPlugin>(); }

}  // namespace kiru
