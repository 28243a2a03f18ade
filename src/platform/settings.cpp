#include "platform/settings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "platform/address.h"
#include "platform/files.h"

namespace kiru {
namespace {

enum class Kind { Text, WebAddress, Link };

struct Key {
  std::string_view name;
  std::string Settings::*field;
  Kind kind = Kind::Text;
};

constexpr Key kKeys[] = {
    {"interstitialAdId", &Settings::interstitialAdId},
    {"bannerAdId", &Settings::bannerAdId},
    {"videoAdId", &Settings::videoAdId},
    {"openAdId", &Settings::openAdId},
    {"splashAdId", &Settings::splashAdId},
    {"testAppId", &Settings::testAppId},
    {"testSplashAdId", &Settings::testSplashAdId},
    {"testOpenAdId", &Settings::testOpenAdId},
    {"analyticsFile", &Settings::analyticsFile},
    {"storeAppId", &Settings::storeAppId},
    {"storeAddress", &Settings::storeAddress, Kind::Link},
    {"androidStoreAddress", &Settings::androidStoreAddress, Kind::Link},
    {"storeLookupAddress", &Settings::storeLookupAddress, Kind::WebAddress},
    {"developerAddress", &Settings::developerAddress, Kind::Link},
    {"platformID", &Settings::platformID},
    {"moreAppsAddress", &Settings::moreAppsAddress, Kind::WebAddress},
    {"privacyAddress", &Settings::privacyAddress, Kind::Link},
};

std::string ReadValue(const Key& key, const nlohmann::json& value) {
  if (!value.is_string()) Fail("\"{}\" must be a text in double quotes", key.name);
  const std::string text = value.get<std::string>();
  if (text.empty()) return text;
  if (key.kind == Kind::WebAddress && !IsWebAddress(text)) {
    Fail("\"{}\" must be an http or https address", key.name);
  }
  if (key.kind == Kind::Link && !IsOpenableAddress(text)) {
    Fail("\"{}\" must be an http, https or store address", key.name);
  }
  return text;
}

}  // namespace

Settings ParseSettings(std::string_view json) {
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(json);
  } catch (const nlohmann::json::exception& error) {
    // The message begins with the library's own code in brackets.
    const std::string_view message = error.what();
    Fail("{}", message.substr(message.find(' ') + 1));
  }
  if (!document.is_object()) Fail("expected one JSON object");

  Settings settings;
  for (const auto& [name, value] : document.items()) {
    const auto key = std::ranges::find(kKeys, name, &Key::name);
    if (key == std::end(kKeys)) Fail("unknown setting \"{}\"", name);
    settings.*key->field = ReadValue(*key, value);
  }
  return settings;
}

Settings LoadSettings(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadWholeFile(file.string());
  if (!text) Fail("cannot read {}", file.string());
  try {
    return ParseSettings(*text);
  } catch (const Error& error) {
    Fail("{}: {}", file.string(), error.what());
  }
}

}  // namespace kiru
