#pragma once

#include <span>
#include <vector>

#include "interact/model/kiru_unit.h"

// Friends let go on one spot would be drawn one over the other, and one of them would seem to be gone. A
// friend that comes to stand or sit where another already is moves along to the nearest free place beside it.
namespace kiru::KiruInteractUtils {

// How far apart, in x, two friends stand at the least.
inline constexpr float kFriendsApart = 1.0f;

// `x` itself when it is at least kFriendsApart from each of `taken`; else the nearest x within [lo, hi] that
// is, and when there is none, the one in [lo, hi] farthest from all of them.
float FreeSpotBeside(float x, std::span<const float> taken, float lo, float hi);
// The x of every role among `units` but `except`: of its root, or of its drop node.
std::vector<float> XOfOtherRoles(const UnitMap& units, KiruIndex except, bool ofDropNode = false);

}  // namespace kiru::KiruInteractUtils
