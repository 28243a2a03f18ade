#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kiru {

// What the cross-promotion endpoint answers. File names are relative to `baseUrl`.
struct ServerData {
  struct app {
    std::string icon;
    std::string link;
  };

  // A real answer is a few hundred bytes; one that is larger is given up while it arrives.
  static constexpr size_t kMostAnswerBytes = 64 << 10;
  // More than both edges of the widest screen hold. The rest are left out.
  static constexpr int kMostApps = 40;

  // Nothing when the text is no such document. Missing keys read as empty.
  static std::optional<ServerData> Parse(std::string_view json);

  std::string baseUrl;
  std::vector<app> apps;
  // The badge that goes on every icon.
  std::string more;
};

}  // namespace kiru
