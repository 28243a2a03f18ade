/*
 * Connects the AdmobExtension facade with the ad plugin. Operations go from the facade through its
 * client to the plugin, and the plugin's reports come back through the same client to the facade's
 * signals. The plugin is created by the first operation that needs it.
 */
#include "services/ads/admob_extension.h"

#include "engine/core/global.h"
#include "platform/ads/ad_plugin.h"

namespace kiru {
namespace {

AdmobExtension& Facade() { return AdmobExtension::Instance(); }

// Passes each operation down to the plugin, and each of its reports up to the facade.
class AdmobExtClientAndroid : public IAdmobExtClient, private AdPluginReports {
 public:
  void Init() override { Plugin(); }
  void InitSplash(const std::string& adId) override { Plugin().InitSplash(adId); }
  void ShowSplash(float timeoutInSeconds) override { Plugin().ShowSplash(timeoutInSeconds); }
  void CacheOpenAd(const std::string& adId, int count) override { Plugin().CacheOpenAds(adId, count); }
  void ShowOpenAd() override { Plugin().ShowOpenAd(); }
  // Asks the member directly, so that a mere question creates no plugin; until there is one the
  // answer is false.
  bool IsAppBackground() const override { return client && client->IsAppBackground(); }
  void AddTestDevice(const std::string& device) override { Plugin().AddTestDevice(device); }

 private:
  AdPlugin& Plugin() {
    if (!client) {
      // The member is set before Init, so an operation called from a report during Init finds this
      // plugin and creates no second one.
      client = CreateAdPlugin();
      client->Init(*this);
    }
    return *client;
  }

  void OnSplashComplete() override { Facade().OnSplashComplete(); }
  void OnSplashFailed(const std::string& reason) override { Facade().OnSplashFailed(reason); }
  void OnOpenAdLoaded() override { Facade().OnOpenAdLoaded(); }
  void OnOpenAdFailed(const std::string& reason) override { Facade().OnOpenAdFailed(reason); }
  void OnOpenAdShowed() override { Facade().OnOpenAdShowed(); }
  void OnOpenAdComplete() override { Facade().OnOpenAdComplete(); }

  Owned<AdPlugin> client;
};

}  // namespace

// Completion is raised inside the call, so a listener must be added before the splash is shown.
void AdmobExtClientDefault::ShowSplash(float) { Facade().OnSplashComplete(); }

AdmobExtension& AdmobExtension::Instance() { return Global<AdmobExtension>(); }

void AdmobExtension::SetUp() { client = std::make_unique<AdmobExtClientAndroid>(); }

}  // namespace kiru
