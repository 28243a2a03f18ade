/*
 * Puts the role's body into its poses and lets an arm reach for an item held out to it. A pose
 * sets its flag and writes joint angles directly, while inertia pulls limbs back to rest on later
 * frames, so a pose that must last also has to stop the swing. The reach does this through
 * ifOpenInertia for the whole body, and sitting does it through ifInertiaValid for the legs alone.
 */
#include "engine/anim/armature.h"
#include "roles/body/role_body.h"

namespace kiru {
namespace {

// Degrees for the left limb; the right one mirrors it.
constexpr float ANIM_HANGUP_ARM_ROTATION = 70.4f;
constexpr float ANIM_DOUBLEBAR_ARM_ROTATION = 83;
constexpr float ANIM_ANMA_LEG_ROTATION = -71.46f;
constexpr float ANIM_SEATED_LEG_ROTATION = -22.08f;

constexpr Vec3 ANIM_HANGUP_L_BODYROOT_ROTATION{0, 0, 7.9f};
constexpr Vec3 ANIM_HANGUP_R_BODYROOT_ROTATION{0, 0, -7.9f};
constexpr Vec3 ANIM_LYING_BODY_EULERANGLES{0, 0, -81.95f};

// From the shoulder.
constexpr float HANDHELD_APPROACHING_THRESHOLD = 2;

void Mirror(RoleLimb& left, RoleLimb& right, float leftDegrees) {
  left.SetAngle(leftDegrees);
  right.SetAngle(-leftDegrees);
}

}  // namespace

void RoleBody::SetAsIdleState() {
  ifSeated = IfLying = IfHanging = IfDoubleBar = ifAnma = false;
  ifItemApproachingEffect = true;
  BodyRoot()->SetLocalEuler(Vec3(0));
  for (RoleLimb* limb : Limbs()) limb->SetAngle(limb->OrginZVal());
  LetLegsSwing(true);
}

void RoleBody::SetAsSeatedState() {
  ifSeated = true;
  Mirror(*LeftLeg, *RightLeg, ANIM_SEATED_LEG_ROTATION);
  // A leg that may swing would drift back from 22.08 degrees to its rest at 0.
  LetLegsSwing(false);
}

void RoleBody::StandupFromSeatedState() {
  ifSeated = false;
  // No angle is set here: once the legs may swing again, inertia brings them down.
  LetLegsSwing(true);
}

void RoleBody::SetAsLyingState() {
  IfLying = true;
  RoleRoot()->SetLocalEuler(ANIM_LYING_BODY_EULERANGLES);
  Face()->FallAsleep();
}

void RoleBody::SetStandUpFromLyingState(const Action& finish) {
  IfLying = false;
  if (finish) finish();
}

void RoleBody::SetAsHangupLState() {
  IfHanging = true;
  BodyRoot()->SetLocalEuler(ANIM_HANGUP_L_BODYROOT_ROTATION);
  // SetAngle does not clamp. TurnTowards would stop this arm at -93.563, short of the -70.4 wanted
  // here.
  RightArm->SetAngle(-ANIM_HANGUP_ARM_ROTATION);
}

void RoleBody::SetAsHangupRState() {
  IfHanging = true;
  BodyRoot()->SetLocalEuler(ANIM_HANGUP_R_BODYROOT_ROTATION);
  LeftArm->SetAngle(ANIM_HANGUP_ARM_ROTATION);
}

void RoleBody::SetAsDoubleBarState() {
  IfDoubleBar = true;
  SpreadArms();
}

void RoleBody::SetAsAnmaState() {
  ifAnma = true;
  SpreadArms();
  Mirror(*LeftLeg, *RightLeg, ANIM_ANMA_LEG_ROTATION);
}

void RoleBody::SpreadArms() {
  ifItemApproachingEffect = false;
  Mirror(*LeftArm, *RightArm, ANIM_DOUBLEBAR_ARM_ROTATION);
}

bool RoleBody::CheckHandheldItemApproaching(const Node& item) {
  if (!ifItemApproachingEffect) return false;
  ifLeft = IsNearerLeftArm(item.Position());
  RoleArm& arm = Arm(ifLeft);
  const Vec3 toItem = item.Position() - arm.BodyRoot->Position();
  // Inertia is what brings the arm down again.
  ifOpenInertia = Length(Vec2(toItem)) > HANDHELD_APPROACHING_THRESHOLD;
  if (ifOpenInertia) {
    ifFirst = true;
    return false;
  }

  curDir = toItem;
  // Measured from straight up, without regard to side. For the left arm and an item at (-1, -1)
  // from the shoulder this gives 135, the sign becomes 1 and the arm turns to 135. The right arm
  // with an item at (1, -1) turns to -135.
  deltaAngle = Degrees(std::atan2(std::abs(curDir.x), curDir.y));
  sign = static_cast<int>(glm::sign(curDir.y)) * (ifLeft ? -1 : 1);
  // For an item level with the shoulder or above it, this lies beyond the range: the arm goes as high as it
  // can.
  targetZ = deltaAngle * static_cast<float>(sign);
  arm.TurnTowards(targetZ);
  latestPos = item.Position();
  ifFirst = false;
  return true;
}

void RoleBody::StartDragRole() {
  PlayHappyAnim(Armature::kEndless);
  SetAsIdleState();
}

void RoleBody::EndDragRole() {
  // A role that has been laid down since the drag began keeps its sleeping face.
  if (!IfLying) PlayIdleAnim(Armature::kEndless);
}

}  // namespace kiru
