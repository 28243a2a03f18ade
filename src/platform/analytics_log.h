#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace kiru {

// Analytics as a local file with one JSON object a line. Nothing leaves the device.
class AnalyticsLog {
 public:
  // Appends to the file. False when it cannot be written.
  [[nodiscard]] bool Open(const std::string& path);

  void LogEvent(std::string_view name);
  void LogEvent(std::string_view name, std::string_view parameter, float value);
  void SetUserProperty(std::string_view name, std::string_view value);

 private:
  std::ofstream file_;
};

}  // namespace kiru
