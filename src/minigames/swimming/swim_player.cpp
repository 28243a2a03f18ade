/*
 * Takes one swimmer from the block to the finish, paced by its dive animation. StartGame plays the
 * dive, and only its completion sets isStarted, which lets OnUpdate move the swimmer. A computer
 * swimmer runs from then on, while the child's floats at speed 0 until SetTouched makes it sprint,
 * and slows down again between taps.
 */
#include "minigames/swimming/swim_player.h"

#include "engine/anim/armature.h"
#include "engine/anim/tween.h"
#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "framework/display/cs_transform.h"

namespace kiru {
namespace {

constexpr std::string_view kWait = "hd";  // on the block
constexpr std::string_view kDive = "tiao";
constexpr std::string_view kFloat = "you1";
constexpr std::string_view kSwim = "you2";
constexpr float kDiveDownSeconds = 0.3f;
constexpr int kPanelOrder = 2;
// Each lane is drawn in front of the one behind it, with room for the water between.
constexpr int kFrontLaneOrder = 7;

int SkinOf(std::string_view name) {
  if (name.ends_with("Rabbit")) return 0;
  if (name.ends_with("Deer")) return 1;
  if (name.ends_with("Cat")) return 2;
  return 3;
}

}  // namespace

void SwimPlayer::Describe(Fields& fields) { fields("splash", splash); }

void SwimPlayer::SetUp() {
  srcPosition = GetNode().LocalPosition();
  armature = GetNode().Child(0)->Require<Armature>();
  armature->OnComplete.Add(this, &SwimPlayer::OnAnimationComplete);
  skin = SkinOf(GetNode().Name());
}

void SwimPlayer::SetOrder(int order) { armature->SetSortingOrder(order); }

// Lanes 0 to 3 get the orders 7, 5, 3 and 1, which leaves the even ones between them free.
void SwimPlayer::SetLane(int lane) { SetOrder(kFrontLaneOrder - 2 * lane); }

void SwimPlayer::StartGame(bool player) {
  isPlayer = player;
  npc = !player;
  armature->Play(kDive, 1);
  const float down = road == 0 ? kDiveDownFirstLane : kDiveDown;
  TweenY(&GetNode(), GetNode().Position().y - down, kDiveDownSeconds);
}

void SwimPlayer::OnAnimationComplete(const std::string& animation) {
  // Other animations complete too, and must not shift the swimmer or start it again.
  if (animation != kDive) return;
  CSTransform::SetX(&GetNode(), GetNode().Position().x + kDiveForward);
  isStarted = true;
  if (splash) {
    splash->SetActive(false);
    splash->SetActive(true);
  }
  if (npc) {
    RunAsNpc(kSwim);
    return;
  }
  speed = 0;
  armature->Play(kFloat, Armature::kEndless);
  armature->SetTimeScale(1);
}

void SwimPlayer::SetTouched() { Sprint(kSwim); }

void SwimPlayer::OnUpdate() {
  if (!isStarted) return;
  const float dt = Time().Delta();
  Node& node = GetNode();
  if (npc) {
    Advance(dt);
  } else if (speed > 0) {
    Advance(dt);
    if (SlowDown(dt)) Rest(kFloat);
    // Raised after the step, so that the camera reads this frame's position.
    OnMove.Raise();
  }
  // Clearing isStarted makes later updates return early, so OnEnd is raised once a race. The lane
  // picks the line: 36.33 for lane 0, but 32.07 for lane 3.
  if (node.Position().x > endLines.at(road)) {
    isStarted = false;
    Rest(kFloat);
    OnEnd.Raise(*this);
  }
}

void SwimPlayer::ResetGame() {
  speed = 0;
  isStarted = false;
  ClearMood();
  // A dive still in progress would go on changing y after the position is restored below.
  KillTweens(&GetNode());
  armature->Play(kWait, Armature::kEndless);
  armature->SetTimeScale(1);
  GetNode().SetLocalPosition(srcPosition);
  SetOrder(kPanelOrder);
  if (splash) splash->SetActive(false);
}

}  // namespace kiru
