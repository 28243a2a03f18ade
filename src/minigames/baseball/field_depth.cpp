/*
 * Recomputes scale and depth on each late update from the node's current y and the x scale kept at
 * the start, so changes never pile up.
 */
#include "minigames/baseball/field_depth.h"

#include "engine/assets/fields.h"
#include "engine/scene/node.h"

namespace kiru {

void FieldDepth::Describe(Fields& fields) {
  fields("nearY", nearY);
  fields("farY", farY);
  fields("farScale", farScale);
}

void FieldDepth::OnStart() { restScale = GetNode().LocalScale().x; }

void FieldDepth::OnLateUpdate() {
  Node& node = GetNode();
  const Vec3 at = node.Position();
  // farY must differ from nearY. With 0, 4 and a farScale of 0.5, y 2 gives 0.75 of the rest
  // scale.
  const float distance = Clamp01((at.y - nearY) / (farY - nearY));
  node.SetLocalScale(Vec3(Vec2(restScale * Lerp(1.0f, farScale, distance)), node.LocalScale().z));
  node.SetPosition({at.x, at.y, at.y});  // Further is drawn first, among things of one sorting order.
}

}  // namespace kiru
