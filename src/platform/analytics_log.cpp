#include "platform/analytics_log.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace kiru {
namespace {

using Json = nlohmann::ordered_json;

// Flushed line by line: a phone ends an app without warning.
void Append(std::ostream& file, const Json& record) {
  file << record.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

}  // namespace

bool AnalyticsLog::Open(const std::string& path) {
  file_ = std::ofstream(path, std::ios::app);
  return file_.is_open();
}

void AnalyticsLog::LogEvent(std::string_view name) { Append(file_, {{"event", name}}); }

void AnalyticsLog::LogEvent(std::string_view name, std::string_view parameter, float value) {
  // To three places, as a float widened to a double would print its noise.
  const double rounded = std::round(value * 1000.0) / 1000;
  Append(file_, {{"event", name}, {"parameters", Json::object({{parameter, rounded}})}});
}

void AnalyticsLog::SetUserProperty(std::string_view name, std::string_view value) {
  Append(file_, {{"property", name}, {"value", value}});
}

}  // namespace kiru
