#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/core/routine.h"
#include "framework/app/i_module.h"

namespace kiru {

class Ad;
enum class AdFormat;

// What the ads module shows of itself beyond its part as a module.
class IAdsModule {
 public:
  // Whether the pools have started. Nothing reads it.
  virtual bool ifAdsModuleLoaded() const = 0;

 protected:
  ~IAdsModule() = default;
};

// Keeps interstitial and rewarded ads loaded, answers requests for them, and shows an app-open ad when the
// app comes back from the background. A button that asks for an interstitial uses InterstitialRequest.
class AdsModule : public IModule, public IAdsModule {
 public:
  // The ad unit ids of each kind, from the settings. The splash and app-open ads are the boot scene's.
  static const std::string& INTERSTITIAL_ADS_ID();
  static const std::string& BANNER_ADS_ID();
  static const std::string& VIDEO_ADS_ID();
  static const std::string& OPEN_ADS_ID();
  static const std::string& SPLASH_ADS_ID();

  static constexpr int INTERSTITIAL_ADPOOL_NUMBER = 2;
  static constexpr int REWARD_ADPOOL_NUMBER = 1;
  // Seconds of real time that a pool waits for one load.
  static constexpr float AD_TIME_OUT_TIME = 10;
  // Seconds that the boot scene lets the splash ad take before it goes on.
  static constexpr float SPLASH_AD_TIMEOUT_DURATION = 6;

  enum class EAdType { Invalid, Banner, Interstitial, Reward };
  enum class EAdState { Invalid, Fail, DirectClose, Success };
  using FinishHandle = std::function<void(EAdState)>;

  // One ad in use. It disposes itself when the ad closes.
  class QZKiruAds : public Object {
   public:
    QZKiruAds(EAdType type, Owned<Ad> ad);
    ~QZKiruAds() override;

    EAdType AdType() const { return type_; }
    // The ad of that type, if this is one; empty once disposed.
    Ref<Ad> InterstitialAd() const { return AdOf(EAdType::Interstitial); }
    Ref<Ad> BannerAd() const { return AdOf(EAdType::Banner); }
    Ref<Ad> VideoAd() const { return AdOf(EAdType::Reward); }
    void ShowAds();
    // A rewarded ad is kept to the wrapper's end, as its reward may follow its close.
    void Dispose();

   private:
    void SetUp() override;
    void OnDestroy() override;
    Ref<Ad> AdOf(EAdType type) const;

    EAdType type_;
    Owned<Ad> ad_;
  };

  AdsModule();
  ~AdsModule() override;

  void Start() override;
  void OnFocusChange(bool focus) override { OnApplicationFocus(focus); }
  void OnApplicationFocus(bool focus);

  // Shows an ad if one is ready, then calls `finishHandle`, which may be empty. With no ad that is in the
  // next frame; while another request runs it is `Fail` in the first step. Stopping the routine drops the
  // callback, takes the ad down and frees the module for the next request.
  Routine ReqInterstitialAdRoutine(FinishHandle finishHandle = {});
  // Likewise, with the sound muted under the ad. `DirectClose` means closed without the reward.
  Routine ReqVideoAdRoutine(FinishHandle finishHandle = {});

  // Null when the pool of that type holds no loaded ad.
  Owned<QZKiruAds> RequestAd(EAdType adtype);
  static void ReleaseAd(Ref<QZKiruAds> ad);

  bool BannerAdState() const { return bannerAdState; }
  void SetBannerAdState(bool wanted);

  bool ifAdsModuleLoaded() const override { return adsModuleLoaded_; }
  // Set by the boot scene when the ad network is ready.
  bool ifAdmobInit = false;

 private:
  using Pool = std::deque<Owned<Ad>>;

  void OnDestroy() override;
  Routine WaitRoutine();
  Routine InterstitialPoolRoutine();
  Routine VideoPoolRoutine();
  // Keeps `pool` at `capacity`, with at most one load in flight.
  static Routine PoolRoutine(Pool* pool, int capacity, AdFormat format, std::string unitId);
  Routine WaitToShowAd(float seconds);
  void ShowBannerAd();
  void HiderBannerAd();

  bool adsModuleLoaded_ = false;
  bool bannerAdState = false;
  Owned<QZKiruAds> BannerAd;
  bool ifCurVideoAdProcess = false;
  bool ifCurExsistInterstitalProcess = false;
  bool ifEventRegisted = false;
  bool isInBackground = false;
  // Held for the run; the pools refill until the module ends.
  RoutineHandle InterPoolRoutine, RewardPoolRoutine;
  // Oldest first. An ad that failed to load keeps its place until a request comes across it.
  Pool InterstitialPool, VideoPool;
};

AdsModule& Ads();

}  // namespace kiru
