/*
 * Holds what the app has set about the machine and reads preferences from the data folder. The
 * file is read afresh on each call to Preference, so a change to it counts from the next call.
 */
#include "platform/device.h"

#include <stdexcept>

#include "platform/host.h"
#include "platform/outside_json.h"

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
  // Passing an error code keeps create_directories from throwing on a file system error.
  std::error_code reportedBySaving;
  std::filesystem::create_directories(dataFolder_, reportedBySaving);
}

float Device::Preference(std::string_view key, float fallback) const {
  if (dataFolder_.empty()) return fallback;
  const OutsideBytes file = ReadOutsideFile((dataFolder_ / kPreferencesFile).string());
  if (file.Refused()) return fallback;
  // Text that fails to parse leaves a null value, where find gives end(), so it too yields the
  // fallback.
  const nlohmann::json preferences = ParseOutsideJson(file.bytes).value;
  const auto found = preferences.find(key);
  return found != preferences.end() && found->is_number() ? found->get<float>() : fallback;
}

void Device::Vibrate() {
  // Counted whether or not a motor is open.
  ++vibrationCount_;
  host::Vibrate(kVibrationSeconds);
}

}  // namespace kiru
