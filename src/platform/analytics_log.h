#pragma once

#include <string>
#include <string_view>

#include "engine/core/outside_file.h"

namespace kiru {

// Analytics as a local file with one JSON object a line. Nothing leaves the device.
class AnalyticsLog {
 public:
  // Appends to the file, which is made if need be. Empty when it cannot be written or is no regular file,
  // else why.
  [[nodiscard]] std::string Open(const std::string& path);

  void LogEvent(std::string_view name);
  void LogEvent(std::string_view name, std::string_view parameter, float value);
  void SetUserProperty(std::string_view name, std::string_view value);

 private:
  void Append(std::string line);

  FileHandle file_;
};

}  // namespace kiru
