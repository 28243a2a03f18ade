#pragma once

#include <span>

#include "engine/core/ordered_map.h"
#include "engine/scene/node.h"
#include "framework/events/kiru_index.h"

namespace kiru {

// The first of them wins a tie. Empty when there are none.
Ref<Node> NearestNode(std::span<const Ref<Node>> nodes, Vec3 position);

// Which unit is on which of a holder's points.
class TakenPoints {
 public:
  // Those that no unit is on, in their order.
  std::vector<Ref<Node>> FreeOf(std::vector<Ref<Node>> points) const;
  // Empty when all are taken.
  Ref<Node> NearestFree(const std::vector<Ref<Node>>& points, Vec3 position) const {
    return NearestNode(FreeOf(points), position);
  }

  void Take(KiruIndex unit, Ref<Node> point) { pointOf_[unit] = point; }
  void Release(KiruIndex unit) { pointOf_.Remove(unit); }

 private:
  OrderedMap<KiruIndex, Ref<Node>> pointOf_;
};

}  // namespace kiru
