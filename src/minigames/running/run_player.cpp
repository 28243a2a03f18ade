/*
 * Moves one runner along its lane, by itself for the computer or by taps for the child. StartGame
 * sets which, SetTouched passes a tap on to Sprint, and OnUpdate advances the runner, reports its
 * finish through OnEnd and stops it beyond the line. ResetGame undoes what a race changed, since
 * the same runner races again.
 */
#include "minigames/running/run_player.h"

#include "engine/anim/armature.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "framework/display/cs_transform.h"

namespace kiru {
namespace {

constexpr std::string_view kWait = "hd";  // standing, breathing
constexpr std::string_view kRun = "pao";
constexpr float kLaneDepth = 0.1f;
constexpr int kPanelOrder = 2;

}  // namespace

void RunPlayer::SetUp() {
  armature = GetNode().Require<Armature>();
  armature->Play(kWait, Armature::kEndless);
  srcPosition = GetNode().LocalPosition();
  const std::string& name = GetNode().Name();
  // The name's last character counts from '1': a name ending in 3 gives skin 2, and an empty name
  // gives 0.
  skin = name.empty() ? 0 : name.back() - '1';
}

void RunPlayer::StartGame(bool isPlayer) {
  isStarted = true;
  npc = !isPlayer;
  endDispatched = false;
  if (npc) RunAsNpc(kRun);
}

void RunPlayer::SetTouched() {
  lastTouchStamp = Time().Now();
  Sprint(kRun);
}

void RunPlayer::ResetGame() {
  // A runner that was the computer's must not keep its speed for a child who picks it next time.
  speed = 0;
  isStarted = false;
  endDispatched = false;
  ClearMood();
  armature->Play(kWait, Armature::kEndless);
  armature->SetTimeScale(1);
  GetNode().SetLocalPosition(srcPosition);
  armature->SetSortingOrder(kPanelOrder);
}

// Lane 0 gets z 0.3 and lane 3 gets 0.
void RunPlayer::SetLane(int lane) { SetOrder(static_cast<float>(3 - lane) * kLaneDepth); }

void RunPlayer::SetOrder(float z) {
  const Vec3 at = GetNode().Position();
  GetNode().SetPosition({at.x, at.y, z});
}

void RunPlayer::OnUpdate() {
  if (!isStarted) return;
  const float dt = Time().Delta();
  Node& node = GetNode();
  if (npc) {
    // The computer's runner needs no taps and raises no OnMove, so it never moves a camera.
    Advance(dt);
  } else if (speed > 0) {
    Advance(dt);
    OnMove.Raise();
    FollowWithMainCamera(node.Position().x);
    if (SlowDown(dt)) Rest(kWait);
  }
  const float x = node.Position().x;
  const float line = endLines.at(road);
  // The runner goes on for 2 units past its line, so this holds for many frames; the flag lets
  // OnEnd out once. In lane 0 that is at 55.15, and the stop comes after 57.15.
  if (x > line && !endDispatched) {
    endDispatched = true;
    OnEnd.Raise(*this);
  }
  if (x > line + kRunOut) {
    isStarted = false;
    Rest(kWait);
  }
}

void RunPlayer::FollowWithMainCamera(float x) {
  if (!mainCam) mainCam = Camera::Main();
  if (!mainCam) return;
  Node& camera = mainCam->GetNode();
  // The camera only goes forward, and the stop is tested before the move, so it may end slightly
  // past 32.
  if (x > camera.Position().x && camera.Position().x < kMainCameraStop) CSTransform::SetX(&camera, x);
}

}  // namespace kiru
