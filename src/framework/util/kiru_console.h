#pragma once

#include <string_view>

// The developer's log, each line behind a coloured label. It is silent while the engine's log is.
namespace kiru::KiruConsole {

bool LoggerEnable();
void SetLoggerEnable(bool enabled);

void Log(std::string_view message);
void Info(std::string_view message);
void HighInfo(std::string_view message);
void LogSafe(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

}  // namespace kiru::KiruConsole
