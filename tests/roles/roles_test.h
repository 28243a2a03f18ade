#pragma once

#include <algorithm>

#include "engine/anim/armature.h"
#include "interact/toy_box_test.h"
#include "roles/body/role_body.h"
#include "roles/holders/kiru_holder_role.h"

namespace kiru {

// The rabbit stands in the middle of the floor, and the pig in its chef's outfit and hat to its left.
class RolesTest : public ToyBoxTest {
 protected:
  static constexpr int kDressingRoom = 921;
  static constexpr int kEmptyRoom = 922;
  // From a role's feet.
  static constexpr Vec2 kOnBody{0, 1};
  static constexpr Vec2 kOnFace{0, 2.3f};
  static constexpr Vec2 kOnLeftHand{-0.7f, 0.7f};
  static constexpr Vec2 kOnRightHand{0.7f, 0.7f};

  RolesTest() { Enter(kDressingRoom); }

  KiruHolderRoleNew& Role(std::string_view name) const { return *RoleHolderOf(*Unit(name)); }
  RoleBody& BodyOf(std::string_view name) const { return *RoleBodyOf(*Unit(name)); }
  std::string FaceOf(std::string_view name) const {
    return BodyOf(name).Head().As<RoleHead>()->DBHead->LastAnimationName();
  }
  static std::string NameOf(Ref<IKiruUnit> item) { return item ? item->KiruUnitCfg().unitName : ""; }
  static float AngleOf(const RoleLimb& limb) { return DeltaDegrees(0, limb.BodyRoot->LocalRotation()); }
  int OrderAt(std::string_view name, std::string_view path) const {
    return Unit(name)->TrsKiru()->Require<Renderer>(path)->SortingOrder();
  }
  int TimesHeard(std::string_view clip) { return static_cast<int>(std::ranges::count(Sounds(), clip)); }

  void Give(std::string_view thing, std::string_view role, Vec2 where, float waitSeconds = kSettleSeconds) {
    Carry(thing, PositionOf(role) + where, waitSeconds);
  }
  // Drags from one point of the world to another, whatever is there.
  void Pull(Vec2 from, Vec2 to) {
    Drag(At(from), At(to));
    Wait(kSettleSeconds);
  }
};

}  // namespace kiru
