/*
 * Prints log messages behind coloured labels. The public functions differ only in the label they
 * hand to Write, which asks LoggerEnable and then passes the text to the engine's log. A message
 * appears only while both this module's own flag, on by default, and the engine's log are enabled.
 */
#include "framework/util/kiru_console.h"

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace kiru::KiruConsole {
namespace {

// Bold and coloured, in a terminal's markup.
constexpr std::string_view LogPrefix = "\033[1;37m[日志.Info]\033[0m ";
constexpr std::string_view WarningPrefix = "\033[1;33m[日志.Warning]\033[0m ";
constexpr std::string_view ErrorPrefix = "\033[1;31m[日志.Error]\033[0m ";
constexpr std::string_view SafePrefix = "\033[1;32m[日志.Safe]\033[0m ";
constexpr std::string_view InfoPrefix = "\033[1;38;2;102;204;255m[日志.Info]\033[0m ";
constexpr std::string_view HighInfoPrefix = "\033[1;38;2;120;0;255m[日志.Info]\033[0m ";

struct Settings {
  bool loggerEnable = true;
};

void Write(std::string_view prefix, std::string_view message) {
  // The message goes in as an argument, not as the format, so braces in it print as they are. The
  // kiru:: is needed because a plain Log would name this namespace's one-argument function.
  if (LoggerEnable()) kiru::Log("{}{}", prefix, message);
}

}  // namespace

bool LoggerEnable() { return Global<Settings>().loggerEnable && IsLogEnabled(); }
void SetLoggerEnable(bool enabled) { Global<Settings>().loggerEnable = enabled; }

void Log(std::string_view message) { Write(LogPrefix, message); }
void Info(std::string_view message) { Write(InfoPrefix, message); }
void HighInfo(std::string_view message) { Write(HighInfoPrefix, message); }
void LogSafe(std::string_view message) { Write(SafePrefix, message); }
void LogWarning(std::string_view message) { Write(WarningPrefix, message); }
void LogError(std::string_view message) { Write(ErrorPrefix, message); }

}  // namespace kiru::KiruConsole
