/*
 * Answers point queries by testing the colliders in play one by one. HitAt and HitsAt both go
 * through FillHitsAt, which keeps its buffer sorted by depth while it fills.
 */
#include "engine/physics/query.h"

#include "engine/physics/in_play.h"
#include "engine/scene/scene.h"

namespace kiru {
namespace {

bool Admits(const QueryFilter& filter, const Node& node) {
  return filter.layers.Contains(node.GetLayer()) && (!filter.scene || filter.scene == node.GetScene());
}

float DepthOf(const RayHit& hit) { return hit.collider->GetNode().Position().z; }

}  // namespace

RayHit HitAt(Vec2 worldPoint, const QueryFilter& filter) {
  RayHit hit;
  FillHitsAt(worldPoint, {&hit, 1}, filter);
  return hit;
}

std::vector<RayHit> HitsAt(Vec2 worldPoint, size_t limit, const QueryFilter& filter) {
  // Capped by the number of colliders in play, so a huge limit does not allocate a huge buffer.
  std::vector<RayHit> hits(std::min(limit, Global<InPlay>().colliders.size()));
  hits.resize(FillHitsAt(worldPoint, hits, filter));
  return hits;
}

size_t FillHitsAt(Vec2 worldPoint, std::span<RayHit> hits, const QueryFilter& filter) {
  size_t count = 0;
  Global<InPlay>().colliders.ForEach([&](Collider& collider) {
    if (!collider.Contains(worldPoint) || !Admits(filter, collider.GetNode())) return;
    const RayHit hit{collider, worldPoint};
    const auto place =
        std::ranges::upper_bound(hits.begin(), hits.begin() + count, DepthOf(hit), {}, DepthOf);
    // Either the buffer is full of hits at least as near, or it has no room at all.
    if (place == hits.end()) return;
    // With room for two and depths 1 and 3 held, a hit at 2 lands at index 1 and 3 drops out.
    count = std::min(count + 1, hits.size());
    std::shift_right(place, hits.begin() + count, 1);
    *place = hit;
  });
  return count;
}

}  // namespace kiru
