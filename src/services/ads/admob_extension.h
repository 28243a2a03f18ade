/*
 * Offers splash and app-open ads through one global facade whose platform work is done by an
 * exchangeable client. Calls go down to the client, and its reports come back through the On...
 * methods, which raise the matching signals. SetUp must have installed a client before the first
 * call, since the forwarding methods don't test for one.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace kiru {

class IAdmobExtClient {
 public:
  // The facade deletes its client through this interface, which needs the virtual destructor.
  virtual ~IAdmobExtClient() = default;

  virtual void Init() = 0;
  virtual void InitSplash(const std::string& adId) = 0;
  virtual void ShowSplash(float timeoutInSeconds) = 0;
  virtual void CacheOpenAd(const std::string& adId, int count) = 0;
  virtual void ShowOpenAd() = 0;
  virtual bool IsAppBackground() const = 0;
  virtual void AddTestDevice(const std::string& device) = 0;
};

// For a platform without the plugin: shows nothing, and completes a splash at once.
class AdmobExtClientDefault : public IAdmobExtClient {
 public:
  void Init() override {}
  void InitSplash(const std::string&) override {}
  void ShowSplash(float timeoutInSeconds) override;
  void CacheOpenAd(const std::string&, int) override {}
  void ShowOpenAd() override {}
  bool IsAppBackground() const override { return true; }
  void AddTestDevice(const std::string&) override {}
};

// The game's one way to the splash and app-open ads (platform/ads/ad_plugin.h). The callbacks are raised on
// the main thread, possibly inside the call that caused them.
class AdmobExtension : public Object {
 public:
  static AdmobExtension& Instance();

  void Init() { client->Init(); }
  void InitSplash(const std::string& adId) { client->InitSplash(adId); }
  void ShowSplash(float timeoutInSeconds) { client->ShowSplash(timeoutInSeconds); }
  void CacheOpenAd(const std::string& adId, int count) { client->CacheOpenAd(adId, count); }
  void ShowOpenAd() { client->ShowOpenAd(); }
  bool IsInBackground() const { return client->IsAppBackground(); }
  void AddTestDevice(const std::string& device) { client->AddTestDevice(device); }

  // These are public because the client, a separate class, calls them to report.
  void OnSplashComplete() const { SplashCompleteCallback.Raise(); }
  void OnSplashFailed(const std::string& reason) const { SplashFailedCallback.Raise(reason); }
  void OnOpenAdLoaded() const { OpenAdLoadedCallback.Raise(); }
  void OnOpenAdFailed(const std::string& reason) const { OpenAdFailedCallback.Raise(reason); }
  void OnOpenAdShowed() const { OpenAdShowedCallback.Raise(); }
  void OnOpenAdComplete() const { OpenAdCompleteCallback.Raise(); }

  Signal<> SplashCompleteCallback;
  // The reason is passed by reference, so a listener that needs it later should keep a copy.
  Signal<const std::string&> SplashFailedCallback;
  Signal<> OpenAdLoadedCallback;
  Signal<const std::string&> OpenAdFailedCallback;
  Signal<> OpenAdShowedCallback;
  Signal<> OpenAdCompleteCallback;

 private:
  void SetUp() override;
  // Swaps the client instead of clearing it: the old one is destroyed with its plugin, and a call
  // that still comes in afterwards finds a client that does nothing much rather than a null
  // pointer.
  void OnDestroy() override { client = std::make_unique<AdmobExtClientDefault>(); }

  // Empty until SetUp, and never after it.
  std::unique_ptr<IAdmobExtClient> client;
};

}  // namespace kiru
