#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"

namespace kiru {

// Called on the main thread, possibly inside the call that caused the report.
class AdPluginReports {
 public:
  virtual ~AdPluginReports() = default;

  virtual void OnSplashComplete() = 0;
  virtual void OnSplashFailed(const std::string& reason) = 0;
  virtual void OnOpenAdLoaded() = 0;
  virtual void OnOpenAdFailed(const std::string& reason) = 0;
  virtual void OnOpenAdShowed() = 0;
  virtual void OnOpenAdComplete() = 0;
};

// Shows the splash ad and the app-open ads. Each show ends with exactly one "complete" report, after the
// failure report if there is one, also when there is no ad to show.
class AdPlugin : public Object {
 public:
  // `reports` must outlive the plugin.
  virtual void Init(AdPluginReports& reports) = 0;
  virtual void InitSplash(const std::string& adId) = 0;
  // Gives up if the ad has not loaded within that much real time.
  virtual void ShowSplash(float timeoutInSeconds) = 0;
  // Keeps `count` ads ready from now on.
  virtual void CacheOpenAds(const std::string& adId, int count) = 0;
  virtual void ShowOpenAd() = 0;
  // Asked when the focus has just been lost. Losing it to an ad is not going to the background.
  virtual bool IsAppBackground() const = 0;
  virtual void AddTestDevice(const std::string& device) = 0;
};

// One that takes its ads from the run's ad network.
Owned<AdPlugin> CreateAdPlugin();

}  // namespace kiru
