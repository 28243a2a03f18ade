#pragma once

#include <string_view>

#include "engine/core/error.h"

namespace kiru {

// Holders offer, and placers fit, areas named by these ids. On a point a unit is pinned; on a polygon it
// stays where it was dropped.
inline constexpr int kNoHoldArea = -1;
inline constexpr int kPointArea = 0;
inline constexpr int kPolygonArea = 2;

// A set of areas: the flag of an id is 1 << id.
enum class EHoldTriggerAreaType { Invalid = 0, Point = 1 << kPointArea, Polygon = 1 << kPolygonArea };

template <class Ids>
EHoldTriggerAreaType HoldAreaFlags(const Ids& areaIds) {
  unsigned flags = 0;
  for (const int id : areaIds) flags |= 1u << (id & 31);
  return static_cast<EHoldTriggerAreaType>(flags);
}

// The area's node under a holder's "holdRoot" or a placer's "placeRoot".
inline std::string_view HoldAreaNodeName(int areaId) {
  if (areaId != kPointArea && areaId != kPolygonArea) Fail("there is no hold area {}", areaId);
  return areaId == kPointArea ? "point" : "polygon";
}

}  // namespace kiru
