/*
 * Moves the avatar and the townspeople one step at a time on request from events. For the avatar,
 * input events only store a direction, and the physics step uses it up, moves the node, turns the
 * figure and brings the camera along. Townspeople step as soon as their event arrives, and each
 * controller picks out the events that name its own node. The camera ranges must be set by
 * INIT_BIGMAP_CAMERA_STATE before camera positions mean anything.
 */
#include "shell/map/move_controllers.h"

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "framework/app/game_config.h"
#include "framework/events/game_event_dispatcher.h"
#include "shell/map/walk_animators.h"

namespace kiru {
namespace {

constexpr float kCameraZ = -10;

// Along the node's own axes.
void TakeStep(Node& walker, Vec2 direction) {
  // No frame time enters here: the velocity is the distance of one step, so pace depends on how
  // often steps are asked for.
  const Vec2 step = Rotated(direction * GameConfig::MAP_ROLE_MOVE_VELOCITY, walker.LocalRotation());
  walker.SetLocalXY(Vec2(walker.LocalPosition()) + step);
}

// Unlike std::clamp it takes a range that is inside out, as on a screen wider than the town.
float ClampTo(Vec2 range, float value) { return value < range.x ? range.x : std::min(value, range.y); }

}  // namespace

void RoleMoveController::Describe(Fields& fields) { fields("cam", cam); }

void RoleMoveController::OnCreate() {
  animator = GetNode().Require<RoleAnimator>("role");
  Events().AddEventListener<BXGGameEvent::UPDATE_MAP_PLAYER_MOVE_INPUT>(
      this, &RoleMoveController::UpdateRoleMoveHandle);
  Events().AddEventListener<BXGGameEvent::MAP_PLAYER_END_MOVE>(this,
                                                               &RoleMoveController::PlayerStopMoveHandle);
  Events().AddEventListener<BXGGameEvent::INIT_BIGMAP_CAMERA_STATE>(this,
                                                                    &RoleMoveController::InitBigCameraState);
  Events().AddEventListener<BXGGameEvent::SYNC_BIGMAP_CAMERA_POS>(this, &RoleMoveController::SyncCameraPos);
}

void RoleMoveController::OnPhysicsStep() {
  // Several inputs between two physics steps leave just the latest, so the avatar's speed does not
  // follow the frame rate.
  if (!curMoveDir) return;
  Move2Target(*curMoveDir);
  animator->WalkTowards(curMoveDir->x);
  // Used up, so the avatar goes on only if fresh input arrives before the next step.
  curMoveDir.reset();
}

void RoleMoveController::Move2Target(Vec2 direction) {
  TakeStep(GetNode(), direction);
  SyncCameraPos();
}

void RoleMoveController::SyncCameraPos() {
  const Vec2 avatar = GetNode().LocalPosition();
  // Until InitBigCameraState has run both ranges are zero, which would hold the camera at the
  // origin.
  cam->GetNode().SetLocalPosition(
      {ClampTo(CamMoveXRange, avatar.x), ClampTo(CamMoveYRange, avatar.y), kCameraZ});
}

void RoleMoveController::PlayerStopMoveHandle() {
  animator->ifMoving = false;
  // A direction still waiting would otherwise cause one more step and set ifMoving again.
  curMoveDir.reset();
}

void RoleMoveController::InitBigCameraState() {
  const auto& [townX, townY] = GameConfig::BigMapCamMoveRect;
  const float halfHeight = cam->OrthographicSize();
  const float halfWidth = halfHeight * Screen().Aspect();
  // Shrinks the town by half a view on each side, so the picture's edge stops at the town's edge.
  // With a half height of 5 and an aspect of 2, the half width is 10, and a town from 0 to 50 lets
  // the camera go from 10 to 40.
  CamMoveXRange = townX + Vec2(halfWidth, -halfWidth);
  CamMoveYRange = townY + Vec2(halfHeight, -halfHeight);
  Log("town camera x {} to {}, y {} to {}", CamMoveXRange.x, CamMoveXRange.y, CamMoveYRange.x,
      CamMoveYRange.y);
  // A step of nothing, which places the camera.
  Move2Target(Vec2(0));
}

void NPCMoveController::OnCreate() {
  animator = GetNode().Require<NPCAnimator>("role");
  Events().AddEventListener<BXGGameEvent::UPDATE_NPC_MOVE>(this, &NPCMoveController::UpdateRoleMoveHandle);
  Events().AddEventListener<BXGGameEvent::MAP_NPC_END_MOVE>(this, &NPCMoveController::PlayerStopMoveHandle);
}

void NPCMoveController::Move2Target(Vec2 direction) {
  TakeStep(GetNode(), direction * GameConfig::NPC_MOVE_RATIO);
}

void NPCMoveController::UpdateRoleMoveHandle(const DKValue<Ref<Node>, Vec2>& step) {
  const auto& [walker, direction] = step;
  // The event reaches every townsperson's controller, so the node tells whose step it is.
  if (walker != &GetNode()) return;
  Move2Target(direction);
  animator->WalkTowards(direction.x);
}

void NPCMoveController::PlayerStopMoveHandle(Ref<Node> walker) {
  if (walker == &GetNode()) animator->ifMoving = false;
}

}  // namespace kiru
