#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/script.h"
#include "framework/util/dk_value.h"

namespace kiru {

class Camera;
class NPCAnimator;
class RoleAnimator;

// Walks the avatar where the joystick says, and keeps the camera on it but inside the town.
class RoleMoveController final : public Script {
 public:
  // One step.
  void Move2Target(Vec2 direction);
  void SyncCameraPos();

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void UpdateRoleMoveHandle(Vec2 direction) { curMoveDir = direction; }
  void PlayerStopMoveHandle();
  void InitBigCameraState();

  Ref<Camera> cam;
  Ref<RoleAnimator> animator;
  // Each holds the least, then the most.
  Vec2 CamMoveXRange{};
  Vec2 CamMoveYRange{};
  // Good for one physics step.
  std::optional<Vec2> curMoveDir;
};

// Takes the steps that a townsperson's wandering asks for.
class NPCMoveController final : public Component {
 public:
  // One step.
  void Move2Target(Vec2 direction);

 private:
  void OnCreate() override;
  void UpdateRoleMoveHandle(const DKValue<Ref<Node>, Vec2>& step);
  void PlayerStopMoveHandle(Ref<Node> walker);

  Ref<NPCAnimator> animator;
};

}  // namespace kiru
