#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"

namespace kiru {

class IModule;

// What start-up asks of the subsystems above the framework. The app fills in Global<AppHooks>() before the
// first scene loads; a hook that is left empty is passed over.
struct AppHooks {
  // --- The boot scene

  // Calls `done` once the question of tracking consent is settled.
  std::function<void(Action done)> askTrackingConsent;
  // Starts the ad network and its extension, and caches one app-open ad.
  Action initAds;
  // Either callback may be called on any thread, even before this returns.
  std::function<void(float timeoutSeconds, Action complete, Action failed)> showSplashAd;
  // Looks the app up in its store and calls `reply` with the text of the record, on the main thread.
  std::function<void(std::function<void(std::string record)> reply)> lookUpStoreRecord;

  // --- The scene "Main"

  // Each makes its module and gives it.
  std::function<IModule&()> adsModule;
  std::function<IModule&()> analyticsModule;
  // Reads or creates the medal file. The tables and the profile are loaded by then.
  Action loadMinigameData;
  // The rating prompt of the second launch.
  Action showHighPraise;
};

}  // namespace kiru
