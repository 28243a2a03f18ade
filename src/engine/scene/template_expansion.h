#pragma once

#include <string_view>

#include "engine/core/data.h"

namespace kiru {

inline bool IsChildKey(std::string_view key) { return key.starts_with('/'); }
inline bool IsComponentKey(std::string_view key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

// A template's "node" with its shorthand spelled out: each `use` is replaced by what it names, each child is
// a map under a one-step key, and each `art` is a list of drawings, the most derived first.
Data ExpandTemplate(const Data& node);

}  // namespace kiru
