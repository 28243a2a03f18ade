#include "services/promotion/server_data.h"

#include <nlohmann/json.hpp>

namespace kiru {

std::optional<ServerData> ServerData::Parse(std::string_view json) {
  try {
    const nlohmann::json document = nlohmann::json::parse(json);
    ServerData data{.baseUrl = document.value("baseUrl", ""), .apps = {}, .more = document.value("more", "")};
    if (!document.contains("apps")) return data;
    for (const nlohmann::json& entry : document["apps"]) {
      data.apps.push_back({.icon = entry.value("icon", ""), .link = entry.value("link", "")});
    }
    return data;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

}  // namespace kiru
