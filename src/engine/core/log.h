#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace kiru {

void SetLogEnabled(bool enabled);
bool IsLogEnabled();
void WriteLogLine(std::string_view line);

// A developer's trace. Costs one test while the log is switched off.
template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  if (IsLogEnabled()) WriteLogLine(fmt::format(format, std::forward<Args>(args)...));
}

// One line on standard error for whoever runs the game, such as a save file that cannot be written.
// It is no failure, and it is written even while the log is off.
template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
  WriteLogLine(fmt::format(format, std::forward<Args>(args)...));
}

// Hands over the latest reports of the failure channel (see error.h) and forgets them.
std::vector<std::string> TakeFailures();

}  // namespace kiru
