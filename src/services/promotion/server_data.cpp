#include "services/promotion/server_data.h"

#include "platform/outside_json.h"

namespace kiru {

std::optional<ServerData> ServerData::Parse(std::string_view json) {
  const OutsideJson parsed = ParseOutsideJson(json, kMostAnswerBytes);
  if (parsed.Refused()) return std::nullopt;
  const nlohmann::json& document = parsed.value;
  try {
    ServerData data{.baseUrl = document.value("baseUrl", ""), .apps = {}, .more = document.value("more", "")};
    if (!document.contains("apps")) return data;
    for (const nlohmann::json& entry : document["apps"]) {
      if (std::ssize(data.apps) == kMostApps) break;
      data.apps.push_back({.icon = entry.value("icon", ""), .link = entry.value("link", "")});
    }
    return data;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

}  // namespace kiru
