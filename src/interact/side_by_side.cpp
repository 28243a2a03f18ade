#include "interact/side_by_side.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace kiru::KiruInteractUtils {

float FreeSpotBeside(float x, std::span<const float> taken, float lo, float hi) {
  // Rounding must not make a spot beside a friend count as too close to that friend.
  constexpr float kSlack = 1e-3f;
  const auto clearance = [&](float spot) {
    float least = std::numeric_limits<float>::infinity();
    for (const float other : taken) least = std::min(least, std::abs(spot - other));
    return least;
  };
  const auto isFree = [&](float spot) { return clearance(spot) >= kFriendsApart - kSlack; };
  if (isFree(x) || lo > hi) return x;

  // Where a friend may go: the ends, the nearest end to `x`, right beside each of the others, and halfway
  // between two of them, which is the roomiest spot when none is free.
  std::vector<float> spots{std::clamp(x, lo, hi), lo, hi};
  std::vector<float> sorted(taken.begin(), taken.end());
  std::ranges::sort(sorted);
  for (size_t i = 0; i < sorted.size(); ++i) {
    spots.push_back(sorted[i] - kFriendsApart);
    spots.push_back(sorted[i] + kFriendsApart);
    if (i + 1 < sorted.size()) spots.push_back((sorted[i] + sorted[i + 1]) / 2);
  }
  std::erase_if(spots, [&](float spot) { return spot < lo - kSlack || spot > hi + kSlack; });

  if (std::ranges::any_of(spots, isFree)) {
    std::erase_if(spots, std::not_fn(isFree));
    return std::ranges::min(spots, {}, [x](float spot) { return std::abs(spot - x); });
  }
  return std::ranges::max(spots, {}, clearance);
}

std::vector<float> XOfOtherRoles(const UnitMap& units, KiruIndex except, bool ofDropNode) {
  std::vector<float> xs;
  for (const auto& [index, unit] : units) {
    if (index == except || !unit || !unit->IsRole()) continue;
    xs.push_back((ofDropNode ? unit->TrsDropRoot() : unit->TrsKiru())->Position().x);
  }
  return xs;
}

}  // namespace kiru::KiruInteractUtils
