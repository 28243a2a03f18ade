/*
 * Keeps pools of interstitial and rewarded ads filled by routines that run frame by frame, and
 * hands loaded ads to the request routines, which show one and report how it ended. Banners bypass
 * the pools and are loaded on demand. App-open ads go through AdmobExtension when focus returns.
 * One flag for each kind of request keeps a second one from running beside the first.
 */
#include "services/ads/ads_module.h"

#include "engine/core/clock.h"
#include "framework/audio/audio_module.h"
#include "platform/ads/ad_network.h"
#include "platform/settings.h"
#include "services/ads/admob_extension.h"

namespace kiru {
namespace {

constexpr float kOpenAdDelay = 0.2f;

// Drops the failed ads in front of it.
Owned<Ad> TakeFirstLoaded(std::deque<Owned<Ad>>& pool) {
  // With a failed ad in front of two loaded ones, the failed one is destroyed, the first loaded
  // one is returned and the second stays. Each ad taken out makes room that the pool's routine
  // fills again.
  while (!pool.empty()) {
    Owned<Ad> ad = std::move(pool.front());
    pool.pop_front();
    if (ad->IsLoaded()) return ad;
  }
  return nullptr;
}

}  // namespace

AdsModule::QZKiruAds::QZKiruAds(EAdType type, Owned<Ad> ad) : type_(type), ad_(std::move(ad)) {}
AdsModule::QZKiruAds::~QZKiruAds() = default;

void AdsModule::QZKiruAds::SetUp() {
  if (ad_) ad_->OnClosed.Add(this, &QZKiruAds::Dispose);
}

void AdsModule::QZKiruAds::OnDestroy() { ad_.reset(); }

// A question for the wrong type gives null, just as a disposed ad does, so callers can use the
// result as a test for both.
Ref<Ad> AdsModule::QZKiruAds::AdOf(EAdType type) const { return type == type_ ? Ref<Ad>(ad_) : nullptr; }

void AdsModule::QZKiruAds::ShowAds() {
  // A banner is left out here, because ShowBannerAd shows it through the ad itself.
  if (ad_ && type_ != EAdType::Banner) ad_->Show();
}

void AdsModule::QZKiruAds::Dispose() {
  if (type_ != EAdType::Reward) ad_.reset();
}

const std::string& AdsModule::INTERSTITIAL_ADS_ID() { return Global<Settings>().interstitialAdId; }
const std::string& AdsModule::BANNER_ADS_ID() { return Global<Settings>().bannerAdId; }
const std::string& AdsModule::VIDEO_ADS_ID() { return Global<Settings>().videoAdId; }
const std::string& AdsModule::OPEN_ADS_ID() { return Global<Settings>().openAdId; }
const std::string& AdsModule::SPLASH_ADS_ID() { return Global<Settings>().splashAdId; }

AdsModule::AdsModule() = default;
AdsModule::~AdsModule() = default;

void AdsModule::Start() {
  ifStarted = true;
  StartRoutine(*this, WaitRoutine());
}

void AdsModule::OnDestroy() {
  // The pools go with the module, so their routines must not fill them again.
  InterPoolRoutine.Stop();
  RewardPoolRoutine.Stop();
  BannerAd.reset();
  InterstitialPool.clear();
  VideoPool.clear();
}

Routine AdsModule::WaitRoutine() {
  // The network gets one frame more. After that the pools load whether it is ready or not.
  if (!ifAdmobInit) co_await NextFrame{};
  adsModuleLoaded_ = true;
  InterPoolRoutine = StartRoutine(*this, InterstitialPoolRoutine());
  RewardPoolRoutine = StartRoutine(*this, VideoPoolRoutine());
  // This lifts the mute that WaitToShowAd sets. OnApplicationFocus waits for the flag below, so no
  // app-open ad is started before this listener exists.
  AdmobExtension::Instance().OpenAdCompleteCallback.Add(this, [] { Audio().SetMute(false); });
  ifEventRegisted = true;
}

Routine AdsModule::InterstitialPoolRoutine() {
  return PoolRoutine(&InterstitialPool, INTERSTITIAL_ADPOOL_NUMBER, AdFormat::Interstitial,
                     INTERSTITIAL_ADS_ID());
}

Routine AdsModule::VideoPoolRoutine() {
  return PoolRoutine(&VideoPool, REWARD_ADPOOL_NUMBER, AdFormat::Rewarded, VIDEO_ADS_ID());
}

// The unit id is taken by value, so the routine owns its copy across every wait. The pool is only
// pointed to, which is why OnDestroy stops the routine.
Routine AdsModule::PoolRoutine(Pool* pool, int capacity, AdFormat format, std::string unitId) {
  while (true) {
    while (std::ssize(*pool) >= capacity) co_await NextFrame{};
    co_await NextFrame{};

    Owned<Ad> ad = CurrentAdNetwork().CreateAd(format, unitId);
    // Real time is used for the limit: a load begun at 100 seconds is given up once 110 is
    // reached, if it is still running.
    const float deadline = Time().RealNow() + AD_TIME_OUT_TIME;
    ad->Load();
    do {
      co_await NextFrame{};
    } while (ad->IsLoading() && Time().RealNow() < deadline);
    if (ad->IsLoading()) {
      // Given up, it goes on the next step, and its late report with it.
      co_await NextFrame{};
      ad = nullptr;
    } else {
      // Whatever has stopped loading is queued, failed or not; TakeFirstLoaded tells them apart.
      pool->push_back(std::move(ad));
    }
    co_await NextFrame{};
  }
}

Owned<AdsModule::QZKiruAds> AdsModule::RequestAd(EAdType adtype) {
  if (adtype == EAdType::Interstitial || adtype == EAdType::Reward) {
    Owned<Ad> ad = TakeFirstLoaded(adtype == EAdType::Reward ? VideoPool : InterstitialPool);
    return ad ? Create<QZKiruAds>(adtype, std::move(ad)) : nullptr;
  }
  // Any other type gets a wrapper without an ad, not null.
  if (adtype != EAdType::Banner) return Create<QZKiruAds>(adtype, nullptr);
  Owned<QZKiruAds> banner =
      Create<QZKiruAds>(adtype, CurrentAdNetwork().CreateAd(AdFormat::Banner, BANNER_ADS_ID()));
  banner->BannerAd()->Load();
  return banner;
}

void AdsModule::ReleaseAd(Ref<QZKiruAds> ad) {
  if (ad) ad->Dispose();
}

Routine AdsModule::ReqInterstitialAdRoutine(FinishHandle finishHandle) {
  if (!finishHandle) finishHandle = [](EAdState) {};
  // Tests and claims the flag in one step. A refused request leaves before the guard below exists,
  // so it can't release the flag of the request that is running.
  if (std::exchange(ifCurExsistInterstitalProcess, true)) co_return finishHandle(EAdState::Fail);
  // Runs on a normal end and also when the routine is stopped halfway. The module may be gone by
  // then, hence the test.
  const Finally release([self = Ref<AdsModule>(this)] {
    if (self) self->ifCurExsistInterstitalProcess = false;
  });

  EAdState state = EAdState::Fail;
  if (const Owned<QZKiruAds> ad = RequestAd(EAdType::Interstitial)) {
    // Taken on the first step, and shown on the third.
    co_await Frames{2};
    // Success is assumed before the show, and the handler below takes it back if the ad can't be
    // shown.
    state = EAdState::Success;
    // A show that fails still ends with a close, but the caller hears that there was no ad.
    ad->InterstitialAd()->OnFailedToShow.Add(ad.get(), [&state] { state = EAdState::Fail; });
    // Closing the ad makes its wrapper dispose it, so InterstitialAd() turns empty and ends the
    // loop.
    ad->ShowAds();
    do {
      co_await NextFrame{};
    } while (ad->InterstitialAd());
  } else {
    co_await NextFrame{};
  }
  // The flag is still held during the callback, so a request whose first step runs inside it is
  // answered with Fail.
  finishHandle(state);
}

Routine AdsModule::ReqVideoAdRoutine(FinishHandle finishHandle) {
  if (!finishHandle) finishHandle = [](EAdState) {};
  if (std::exchange(ifCurVideoAdProcess, true)) co_return finishHandle(EAdState::Fail);
  const Finally release([self = Ref<AdsModule>(this)] {
    // A dying module leaves the sound and the flag alone.
    if (!self || self->IsDying()) return;
    Audio().SetMute(false);
    self->ifCurVideoAdProcess = false;
  });

  EAdState state = EAdState::Fail;
  bool closed = false;
  const Owned<QZKiruAds> ad = RequestAd(EAdType::Reward);
  // Shown on the third step; without an ad, the answer comes then too.
  co_await Frames{2};
  if (ad) {
    // Closing without a reward is the starting assumption; only an earned reward raises it to
    // Success.
    state = EAdState::DirectClose;
    Ad& video = *ad->VideoAd();
    // The sound is muted when the ad opens, not when it is asked to show, so an ad that never
    // opens doesn't silence the game. The guard above restores the sound at the end.
    video.OnOpening.Add(ad.get(), [] { Audio().SetMute(true); });
    video.OnFailedToShow.Add(ad.get(), [&state] { state = EAdState::Fail; });
    video.OnEarnedReward.Add(ad.get(), [&state] { state = EAdState::Success; });
    // Dispose keeps a rewarded ad, so VideoAd() doesn't turn empty on closing as an interstitial
    // does, and a flag of its own has to end the loop.
    video.OnClosed.Add(ad.get(), [&closed] { closed = true; });
    ad->ShowAds();
    do {
      co_await NextFrame{};
    } while (!closed);
  }
  finishHandle(state);
}

void AdsModule::OnApplicationFocus(bool focus) {
  if (!focus) {
    // Whether the app really went to the background is asked when focus is lost, so a loss of
    // focus with the app still in front brings no ad on return.
    isInBackground = AdmobExtension::Instance().IsInBackground();
  } else if (isInBackground && ifEventRegisted) {
    // Cleared first, so that one trip to the background leads to one ad.
    isInBackground = false;
    StartRoutine(*this, WaitToShowAd(kOpenAdDelay));
  }
}

Routine AdsModule::WaitToShowAd(float seconds) {
  co_await Seconds{seconds};
  Audio().SetMute(true);
  AdmobExtension::Instance().ShowOpenAd();
}

void AdsModule::SetBannerAdState(bool wanted) {
  // Stored before the banner is requested, because the OnLoaded handler reads it.
  bannerAdState = wanted;
  wanted ? ShowBannerAd() : HiderBannerAd();
}

void AdsModule::ShowBannerAd() {
  // The old banner goes first, so there is at most one.
  HiderBannerAd();
  BannerAd = RequestAd(EAdType::Banner);
  const Ref<Ad> view = BannerAd->BannerAd();
  // Loading may end after the wish has changed, so the handler looks at the current state instead
  // of assuming that the banner is still wanted.
  view->OnLoaded.Add(this, [this, view] { bannerAdState ? view->Show() : view->Hide(); });
  view->Show();
}

// Hiding destroys the banner, and the next show loads a new one.
void AdsModule::HiderBannerAd() { BannerAd.reset(); }

AdsModule& Ads() { return Global<AdsModule>(); }

}  // namespace kiru
