#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layer.h"

// Cameras look straight along z, so a ray through the screen is just a point of the world, and a ray query
// asks which colliders in play hold that point. Queries see every change made before the call. Hits come
// nearest first (lowest world z); at equal depth, in the order in which the colliders came into play.
namespace kiru {

class Scene;

struct RayHit {
  // Empty in a hit that hit nothing, and an empty handle equals no other.
  Ref<Collider> collider;
  Vec2 point{0};

  explicit operator bool() const { return static_cast<bool>(collider); }
};

struct QueryFilter {
  LayerMask layers;
  // Empty for every scene.
  Ref<Scene> scene;
};

// The first hit, or an empty one.
RayHit HitAt(Vec2 worldPoint, const QueryFilter& filter = {});

// The first hits, `limit` of them at most.
std::vector<RayHit> HitsAt(Vec2 worldPoint, size_t limit, const QueryFilter& filter = {});

// The same without allocating: fills the front of `hits` and gives the count.
size_t FillHitsAt(Vec2 worldPoint, std::span<RayHit> hits, const QueryFilter& filter = {});

}  // namespace kiru
