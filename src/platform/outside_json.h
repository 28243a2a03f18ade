#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/outside_file.h"

namespace kiru {

// Far beyond any document the game reads, and well short of what would exhaust the stack or memory.
inline constexpr int kMostJsonDepth = 32;

struct OutsideJson {
  nlohmann::json value;
  // Set when the text is refused: why, in one short line that quotes at most a prefix of the text.
  std::string refusal;
  bool Refused() const { return !refusal.empty(); }
};

// Parses a document from outside in time linear in its length. Refused: more than `mostBytes`, nesting
// deeper than `mostDepth`, or anything that is no JSON.
OutsideJson ParseOutsideJson(std::string_view text, size_t mostBytes = kMostOutsideBytes,
                             int mostDepth = kMostJsonDepth);

}  // namespace kiru
