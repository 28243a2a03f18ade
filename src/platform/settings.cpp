/*
 * Turns JSON from outside into Settings and refuses whatever it does not know. The table kKeys
 * ties each name to a member and to the check its value must pass, so a new setting needs a row
 * there as well as a field. ParseSettings looks up each entry of the document, and LoadSettings
 * wraps it to read a file and put the file's name before the error.
 */
#include "platform/settings.h"

#include <algorithm>

#include "engine/core/error.h"
#include "platform/address.h"
#include "platform/outside_json.h"

namespace kiru {
namespace {

enum class Kind { Text, WebAddress, Link };

struct Key {
  std::string_view name;
  // A pointer to the member that takes the value, so one loop can fill them all.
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
  // Empty passes for every kind, addresses included, and equals leaving the key out.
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
  const OutsideJson document = ParseOutsideJson(json);
  if (document.Refused()) Fail("{}", document.refusal);
  if (!document.value.is_object()) Fail("expected one JSON object");

  Settings settings;
  for (const auto& [name, value] : document.value.items()) {
    const auto key = std::ranges::find(kKeys, name, &Key::name);
    // A misspelt key stops the parse here instead of leaving its setting silently empty.
    if (key == std::end(kKeys)) Fail("unknown setting {}", QuoteShort(name));
    // Reads as settings.*(key->field).
    settings.*key->field = ReadValue(*key, value);
  }
  return settings;
}

Settings LoadSettings(const std::filesystem::path& file) {
  const OutsideBytes text = ReadOutsideFile(file.string());
  if (text.Refused()) Fail("cannot read {}: {}", file.string(), text.refusal);
  try {
    return ParseSettings(text.bytes);
  } catch (const Error& error) {
    // Only Error gets the file's name; other exceptions pass through as they are.
    Fail("{}: {}", file.string(), error.what());
  }
}

}  // namespace kiru
