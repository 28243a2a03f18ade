#include "platform/analytics_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <nlohmann/json.hpp>

namespace kiru {
namespace {

using Json = nlohmann::ordered_json;

std::string Line(const Json& record) {
  return record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

std::string AnalyticsLog::Open(const std::string& path) {
  OpenedFile opened = OpenRegularFile(path, O_WRONLY | O_APPEND | O_CREAT);
  file_ = std::move(opened.file);
  return opened.refusal;
}

// Written line by line, with nothing held back: a phone ends an app without warning.
void AnalyticsLog::Append(std::string line) {
  if (!file_) return;
  for (std::string_view rest = line; !rest.empty();) {
    const ssize_t written = write(file_.Get(), rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    rest.remove_prefix(static_cast<size_t>(written));
  }
}

void AnalyticsLog::LogEvent(std::string_view name) { Append(Line({{"event", name}})); }

void AnalyticsLog::LogEvent(std::string_view name, std::string_view parameter, float value) {
  // To three places, as a float widened to a double would print its noise.
  const double rounded = std::round(value * 1000.0) / 1000;
  Append(Line({{"event", name}, {"parameters", Json::object({{parameter, rounded}})}}));
}

void AnalyticsLog::SetUserProperty(std::string_view name, std::string_view value) {
  Append(Line({{"property", name}, {"value", value}}));
}

}  // namespace kiru
