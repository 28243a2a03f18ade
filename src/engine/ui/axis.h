#pragma once

#include "engine/core/enum_names.h"

namespace kiru {

// The direction of a row or of a scroll view. It indexes a vector.
enum UiAxis { kAlongX, kAlongY };

constexpr auto EnumNames(UiAxis) { return std::to_array<EnumName<UiAxis>>({{kAlongX, "x"}, {kAlongY, "y"}}); }

}  // namespace kiru
