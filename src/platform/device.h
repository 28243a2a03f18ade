#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/language.h"

namespace kiru {

// What the game knows of the machine it runs on: `Global<Device>()`. The app fills it in before the first
// scene loads; until then it is an English device with no data folder, so a test can never touch real saves.
class Device {
 public:
  static constexpr std::string_view kAppIdentifier = "org.kiru.town";

  SystemLanguage Language() const { return language_; }
  void SetLanguage(SystemLanguage language) { language_ = language; }

  // Where saves live. Throws while none is set.
  const std::filesystem::path& DataFolder() const;
  // Creates the folder. One that cannot be created is kept all the same: the game plays on without saving.
  void SetDataFolder(std::filesystem::path folder);

  // A number from "preferences.json" in the data folder, or `fallback` if it is not there or no float.
  float Preference(std::string_view key, float fallback) const;

  const std::string& Model() const { return model_; }
  void SetModel(std::string model) { model_ = std::move(model); }

  // A short buzz, where there is a motor.
  void Vibrate();
  int VibrationCount() const { return vibrationCount_; }

 private:
  SystemLanguage language_ = SystemLanguage::English;
  std::filesystem::path dataFolder_;
  std::string model_;
  int vibrationCount_ = 0;
};

}  // namespace kiru
