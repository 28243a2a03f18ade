#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kiru {

// What a publisher may set (docs/settings.md): `Global<Settings>()`. Everything is empty by default, and
// with that the game shows no ad and sends nothing anywhere.
struct Settings {
  std::string interstitialAdId;
  std::string bannerAdId;
  std::string videoAdId;
  std::string openAdId;
  std::string splashAdId;

  // The ad test scene's own.
  std::string testAppId;
  std::string testSplashAdId;
  std::string testOpenAdId;

  std::string analyticsFile;

  std::string storeAppId;
  std::string storeAddress;
  std::string androidStoreAddress;
  std::string storeLookupAddress;
  std::string developerAddress;
  std::string platformID;

  std::string moreAppsAddress;
  std::string privacyAddress;
};

// Both throw, with one line for the user, on a malformed file, an unknown key or an unusable value.
Settings ParseSettings(std::string_view json);
Settings LoadSettings(const std::filesystem::path& file);

}  // namespace kiru
