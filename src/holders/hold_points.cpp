/*
 * Finds the nearest of a set of nodes, and filters out those that a unit has taken; NearestFree
 * chains the two.
 */
#include "holders/hold_points.h"

#include <algorithm>

namespace kiru {

Ref<Node> NearestNode(std::span<const Ref<Node>> nodes, Vec3 position) {
  const auto distance = [position](const Ref<Node>& node) { return Distance(node->Position(), position); };
  // min_element on an empty span gives the end iterator, which must not be dereferenced, hence the
  // test first.
  return nodes.empty() ? Ref<Node>{} : *std::ranges::min_element(nodes, {}, distance);
}

std::vector<Ref<Node>> TakenPoints::FreeOf(std::vector<Ref<Node>> points) const {
  for (const auto& [unit, taken] : pointOf_) std::erase(points, taken);
  return points;
}

}  // namespace kiru
