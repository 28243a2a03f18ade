/*
 * Shows at most one rider and holds it on a bone of the horse's armature, once when the choice
 * changes and then at each late update.
 */
#include "minigames/horse_race/rider_slot.h"

#include "engine/anim/armature.h"
#include "engine/assets/fields.h"
#include "engine/scene/node.h"

namespace kiru {

void RiderSlot::Describe(Fields& fields) {
  fields("riders", riders);
  fields("bone", bone);
}

void RiderSlot::SetDisplayIndex(int index) {
  // An index out of range becomes -1, which equals no i, so the loop hides them all.
  shown_ = index >= 0 && index < static_cast<int>(riders.size()) ? index : kNone;
  for (int i = 0; i < static_cast<int>(riders.size()); ++i) riders[i]->GetNode().SetActive(i == shown_);
  Follow();
}

Ref<Armature> RiderSlot::Shown() const { return shown_ == kNone ? nullptr : riders[shown_]; }

void RiderSlot::OnLateUpdate() { Follow(); }

void RiderSlot::Follow() const {
  const Ref<Armature> rider = Shown();
  if (!rider) return;
  const Bone seat = GetNode().Require<Armature>()->FindBone(bone);
  if (!seat) return;
  const Vec3 at = seat.WorldPosition();
  Node& node = rider->GetNode();
  // The rider keeps its own z.
  node.SetPosition({at.x, at.y, node.Position().z});
}

}  // namespace kiru
