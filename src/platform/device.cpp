#include "platform/device.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/host.h"

namespace kiru {
namespace {
constexpr std::string_view kPreferencesFile = "preferences.json";
constexpr float kVibrationSeconds = 0.25f;
}  // namespace

const std::filesystem::path& Device::DataFolder() const {
  if (dataFolder_.empty()) throw std::logic_error("the device has no data folder yet");
  return dataFolder_;
}

void Device::SetDataFolder(std::filesystem::path folder) {
  dataFolder_ = std::move(folder);
  std::error_code reportedBySaving;
  std::filesystem::create_directories(dataFolder_, reportedBySaving);
}

float Device::Preference(std::string_view key, float fallback) const {
  const std::filesystem::path path = dataFolder_ / kPreferencesFile;
  std::error_code error;
  if (dataFolder_.empty() || !std::filesystem::is_regular_file(path, error)) return fallback;

  const auto preferences = nlohmann::json::parse(std::ifstream(path), nullptr, /*allow_exceptions=*/false);
  const auto found = preferences.find(key);
  return found != preferences.end() && found->is_number() ? found->get<float>() : fallback;
}

void Device::Vibrate() {
  ++vibrationCount_;
  host::Vibrate(kVibrationSeconds);
}

}  // namespace kiru
