#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "framework/data/rows.h"

namespace kiru {

// The colliders over which a holder takes things. A default one has none, and holds no point.
struct TriggerShape {
  TriggerShape() = default;
  // Throws when the row, a node that it names, or that node's collider is missing.
  TriggerShape(int triggerId, Ref<Node> searchRoot);

  bool Has(Ref<Collider> collider) const;
  // Whether one of the colliders is among those in play at that point of the world.
  bool IsAt(Vec2 point) const;

  int TriggerShapeId = 0;
  const kiruTriggerAreaItem* TriggerAreaCfg = nullptr;
  Ref<Node> NodeSearchRoot;
  std::vector<Ref<Collider>> TriggerColliders;
};

}  // namespace kiru
