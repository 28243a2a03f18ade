#pragma once

#include <vector>

#include "engine/core/math.h"

namespace kiru {

// The value at `t`, from 0 to 1, along evenly spaced stops; `fallback` when there are none.
template <class T>
T GradientAt(const std::vector<T>& stops, float t, T fallback) {
  if (stops.size() < 2) return stops.empty() ? fallback : stops.front();
  const float place = Clamp01(t) * static_cast<float>(stops.size() - 1);
  const size_t stop = std::min(static_cast<size_t>(place), stops.size() - 2);
  return Lerp(stops[stop], stops[stop + 1], place - static_cast<float>(stop));
}

}  // namespace kiru
