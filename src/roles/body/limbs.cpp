#include "roles/body/limbs.h"

#include "engine/core/clock.h"

namespace kiru {
namespace {

constexpr float kArmRestDegrees = 153.7f;
constexpr float kArmRaisedDegrees = 93.563f;
constexpr float kLegSwingDegrees = 25;

constexpr float ROLE_ROTATE_THRESHOLD = 0.02f;  // Units a frame; anything slower counts as standing still.
constexpr float ROLE_ROTATE_RATIO = 5;          // Degrees a unit.
constexpr float ROLE_MOVE_SMOOTH_TIME = 0.01f;
constexpr float ROLE_RESET_SMOOTH_TIME = 0.02f;

// All limbs of all roles share these two.
struct SwingVelocities {
  float RoleMoveVelocity = 1;
  float RoleResetVelocity = 1;
};

// One step of a critically damped spring whose decay is the usual cubic approximation. The swing is defined
// by this step: at such short times the exact decay of SmoothDamp settles a limb faster.
float Damp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds) {
  const float omega = 2 / std::max(smoothSeconds, 1e-4f);
  const float k = omega * deltaSeconds;
  const float decay = 1 / (1 + k + 0.48f * k * k + 0.235f * k * k * k);
  const float change = current - target;
  const float push = (velocity + omega * change) * deltaSeconds;
  velocity = (velocity - omega * push) * decay;
  const float result = target + (change + push) * decay;
  if ((target - current > 0) == (result > target)) {
    velocity = 0;
    return target;
  }
  return result;
}

}  // namespace

void RoleLimb::SetUp() {
  ClothedPart::SetUp();
  OrganBody.OnUpdate.Add(this, &RoleLimb::MoveWithInertia);
}

void RoleLimb::MoveWithInertia(Vec3, Vec3 moveDelta) {
  auto& [moveVelocity, resetVelocity] = Global<SwingVelocities>();
  const float delta = Time().Delta();
  const float angle = DeltaDegrees(0, BodyRoot->LocalRotation());
  const float target = std::abs(moveDelta.x) <= ROLE_ROTATE_THRESHOLD
                           ? Damp(angle, OrginZVal(), resetVelocity, ROLE_RESET_SMOOTH_TIME, delta)
                           : Clamped(angle - moveDelta.x * ROLE_ROTATE_RATIO);
  BodyRoot->SetLocalRotation(Damp(angle, target, moveVelocity, ROLE_MOVE_SMOOTH_TIME, delta));
}

void RoleArm::SetUp() {
  RoleLimb::SetUp();
  InitArm();
}

void RoleArm::InitArm() {
  HandRoot = BodyRoot->Require("unit/hand");
  BodyPartCollider = BodyRoot->Parent()->Require<Collider>(IsLeft() ? "larm_collider" : "rarm_collider");
}

Vec2 RoleArm::RotateRange() const {
  return IsLeft() ? Vec2{kArmRaisedDegrees, kArmRestDegrees} : Vec2{-kArmRestDegrees, -kArmRaisedDegrees};
}

float RoleArm::OrginZVal() const { return IsLeft() ? kArmRestDegrees : -kArmRestDegrees; }

Vec2 RoleLeg::RotateRange() const { return {-kLegSwingDegrees, kLegSwingDegrees}; }

void RoleLeg::MoveWithInertia(Vec3 lastPos, Vec3 moveDelta) {
  if (ifInertiaValid) RoleLimb::MoveWithInertia(lastPos, moveDelta);
}

void RoleLeg::UpdateRoleLegInertiaStateHandle(const DKValue<Ref<IRoleBody>, bool>& state) {
  if (state.key == &OrganBody) ifInertiaValid = state.value;
}

}  // namespace kiru
