#include "engine/core/log.h"

#include <cstdio>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/global.h"

namespace kiru {
namespace {

// A fault that repeats every frame must not fill the memory.
constexpr size_t kMostKeptFailures = 100;

struct LogSwitch {
  bool enabled = true;
};

// Outlives the engine, so that failures during shut-down can still be collected.
std::vector<std::string>& KeptFailures() {
  static std::vector<std::string> failures;
  return failures;
}

}  // namespace

void SetLogEnabled(bool enabled) { Global<LogSwitch>().enabled = enabled; }
bool IsLogEnabled() { return Global<LogSwitch>().enabled; }
void WriteLogLine(std::string_view line) { fmt::print(stderr, "kiru: {}\n", line); }

void ReportFailure(std::string_view where, std::string_view what) {
  std::string report = fmt::format("failure in {}: {}", where, what);
  WriteLogLine(report);
  if (KeptFailures().size() < kMostKeptFailures) KeptFailures().push_back(std::move(report));
}

std::vector<std::string> TakeFailures() { return std::exchange(KeptFailures(), {}); }

}  // namespace kiru
