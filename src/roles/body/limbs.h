#pragma once

#include "framework/util/dk_value.h"
#include "roles/body/body_part.h"

namespace kiru {

// An arm or a leg. It trails behind when the body moves sideways, and drifts back to rest afterwards.
class RoleLimb : public ClothedPart {
 public:
  using ClothedPart::ClothedPart;

  // The least and the greatest angle that it swings to, and the one at which it rests.
  virtual Vec2 RotateRange() const = 0;
  virtual float OrginZVal() const = 0;
  void SetAngle(float degrees) { BodyRoot->SetLocalEuler({0, 0, degrees}); }
  // As near as its range allows.
  void TurnTowards(float degrees) { SetAngle(Clamped(degrees)); }

 protected:
  void SetUp() override;
  virtual void MoveWithInertia(Vec3 lastPos, Vec3 moveDelta);
  bool IsLeft() const { return DirType == EBodyDirection::Left; }

 private:
  float Clamped(float degrees) const { return std::clamp(degrees, RotateRange().x, RotateRange().y); }
};

// At angle 0 it points straight up.
class RoleArm : public RoleLimb {
 public:
  using RoleLimb::RoleLimb;
  EBodyPart BodyType() const final { return EBodyPart::Arm; }
  Vec2 RotateRange() const final;
  float OrginZVal() const final;

  Ref<Node> HandRoot;
  Ref<Collider> BodyPartCollider;

 protected:
  void SetUp() final;
  virtual void InitArm();
};

// At angle 0 it hangs straight down.
class RoleLeg final : public RoleLimb {
 public:
  using RoleLimb::RoleLimb;
  EBodyPart BodyType() const override { return EBodyPart::Leg; }
  Vec2 RotateRange() const override;
  float OrginZVal() const override { return 0; }

  void UpdateRoleLegInertiaStateHandle(const DKValue<Ref<IRoleBody>, bool>& state);

  // False holds it still, as on a seat.
  bool ifInertiaValid = true;

 private:
  void MoveWithInertia(Vec3 lastPos, Vec3 moveDelta) override;
};

}  // namespace kiru
