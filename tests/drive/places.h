#pragma once

#include <optional>
#include <string>

// The part of the driver that knows Kiru's places: where the child is, and the ways to get elsewhere.
namespace kiru {

struct Whereabouts {
  std::optional<std::string> panel;
  std::optional<int> venue;
  std::optional<int> game;
};

Whereabouts CurrentWhereabouts();

}  // namespace kiru
