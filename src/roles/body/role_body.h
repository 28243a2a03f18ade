#pragma once

#include <array>

#include "roles/body/heads.h"
#include "roles/body/limbs.h"

namespace kiru {

// The body of a living role: a face, a torso and four limbs that take poses and swing.
class RoleBody : public IRoleBody {
 public:
  static constexpr float HANDHELD_UNIT_SCALE = 0.7f;

  using IRoleBody::IRoleBody;

  Ref<IBodyHead> Head() const final { return head_; }
  // The node that the whole figure leans about.
  Ref<Node> BodyRoot() const { return Nodes().bodyRoot; }
  std::array<RoleLimb*, 4> Limbs() const {
    return {LeftArm.get(), RightArm.get(), LeftLeg.get(), RightLeg.get()};
  }
  RoleArm& Arm(bool ifLeft) const { return ifLeft ? *LeftArm : *RightArm; }

  // 0 times is without end.
  void PlayHappyAnim(int times);
  void PlayIdleAnim(int times);

  // Each pose sets its own flag and joints, and leaves the others. Idle clears them all, except the angle
  // that lying gave the role's root.
  virtual void SetAsIdleState();
  virtual void SetAsSeatedState();
  virtual void StandupFromSeatedState();
  virtual void SetAsLyingState();
  virtual void SetStandUpFromLyingState(const Action& finish);
  // L hangs from the right hand, R from the left.
  virtual void SetAsHangupLState();
  virtual void SetAsHangupRState();
  virtual void SetAsDoubleBarState();
  // Arms and legs spread wide.
  virtual void SetAsAnmaState();

  bool IsHoveringOnMouth(Ref<Collider> collider) const override;
  EBodyColliderType TargetPosApproachLeftOrRight(Vec3 position) const override;
  void SetPlacerAtHand(IKiruUnit& item, bool ifLeft) override;
  bool CheckHandheldItemApproaching(const Node& item) override;
  void StartDragRole() override;
  void EndDragRole() override;
  void SetBodyClothesExtraMask(Ref<Texture> mask) override { Body->SetBodyClothesExtraMask(mask); }
  // From the back: hat, cape, arms, legs, torso, face, hat, the left hand's item, the right hand's.
  void ReOrder(int baseOrder, bool ifSaveOrder) override;

  Owned<RoleMainBody> Body;
  Owned<RoleArm> LeftArm, RightArm;
  Owned<RoleLeg> LeftLeg, RightLeg;

  bool ifSeated = false;
  bool IfLying = false;
  bool IfHanging = false;
  bool IfDoubleBar = false;
  bool ifAnma = false;
  // Whether an arm may reach for an item that is held out.
  bool ifItemApproachingEffect = true;
  // How far the role moved in the last frame, whether its limbs swing or not.
  Vec3 RoleMoveDelta{0};

  // The last reach for an item held out: from the shoulder to the item, the angle from straight up and the
  // side it turns to, the angle before the arm's limits, and where the item was.
  Vec3 curDir{0};
  float deltaAngle = 0;
  int sign = 0;
  float targetZ = 0;
  Vec3 latestPos{0};
  bool ifLeft = false;  // The left arm reached.
  bool ifFirst = true;  // No reach since the item was last out of range.

  // Finds the arm, and does no more: the role's holder puts hand items down.
  void DropHandheldItem(bool ifLeft) { static_cast<void>(Arm(ifLeft)); }

 protected:
  void SetUp() override;
  void OnDestroy() override;
  virtual void InitBody();

  template <class ArmKind>
  void BuildTorsoAndLimbs() {
    using enum EBodyDirection;
    const Node& parts = *Nodes().body;
    Body = Create<RoleMainBody>(*this, parts.Require("body"));
    LeftArm = Create<ArmKind>(*this, parts.Require("l_arm"), Left);
    RightArm = Create<ArmKind>(*this, parts.Require("r_arm"), Right);
    LeftLeg = Create<RoleLeg>(*this, parts.Require("l_leg"), Left);
    RightLeg = Create<RoleLeg>(*this, parts.Require("r_leg"), Right);
  }

  Owned<IBodyHead> head_;

 private:
  Ref<RoleHead> Face() const { return Head().As<RoleHead>(); }
  bool IsNearerLeftArm(Vec3 position) const;
  void LetLegsSwing(bool swing) { LeftLeg->ifInertiaValid = RightLeg->ifInertiaValid = swing; }
  void SpreadArms();
  void MoveWithInertia();

  void StartEatUnitHandle(const DKValue<Ref<IRoleBody>, KiruIndex>& meal);
  void StartDrinkUnitHandle(const DKValue<Ref<IRoleBody>, KiruIndex>& meal);
  void StartGrowGrassHandle(Ref<IRoleBody> body);

  Vec3 latestRolePos{0};
};

}  // namespace kiru
