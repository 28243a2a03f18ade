/*
 * Looks up the colliders that a trigger area row names, once at construction, and then tests
 * either a collider that was hit or a point against that list.
 */
#include "holders/trigger_shape.h"

#include <algorithm>

#include "interact/kiru_interact_utils.h"

namespace kiru {

TriggerShape::TriggerShape(int triggerId, Ref<Node> searchRoot)
    : TriggerShapeId(triggerId),
      TriggerAreaCfg(&RequireRow(Tables().p_kiruTriggerArea, triggerId)),
      NodeSearchRoot(searchRoot) {
  for (const std::string& path : TriggerAreaCfg->polygonAreas) {
    TriggerColliders.push_back(searchRoot->Require<Collider>(path));
  }
}

bool TriggerShape::Has(Ref<Collider> collider) const {
  // An empty hit must not match a collider that has gone.
  return collider &&
         std::find(TriggerColliders.begin(), TriggerColliders.end(), collider) != TriggerColliders.end();
}

bool TriggerShape::IsAt(Vec2 point) const {
  return std::ranges::any_of(TriggerColliders, [point](const Ref<Collider>& collider) {
    // A collider that is switched off holds no point here, while Has matches by identity alone and
    // would still accept it.
    return collider->IsActiveAndEnabled() && collider->Contains(point);
  });
}

}  // namespace kiru
