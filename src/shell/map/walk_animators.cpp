/*
 * Chooses the figure's animation and facing on each update from ifMoving and ifleft, which the
 * move controllers set.
 */
#include "shell/map/walk_animators.h"

#include "engine/anim/armature.h"
#include "engine/scene/node.h"

namespace kiru {
namespace {

constexpr std::string_view kIdle = "hd";
constexpr std::string_view kAvatarWalk = "zou_zhayan1";  // Zou: walk. Zhayan: blink.
constexpr std::string_view kNpcWalk = "zou_1";

}  // namespace

void WalkAnimator::OnCreate() { roleAmt = GetNode().Require<Armature>(); }

void WalkAnimator::PlayAnim(std::string_view name) {
  // Show calls this on every update, and without the test the animation would restart each time.
  if (name == latestAnimName) return;
  roleAmt->Play(name);
  latestAnimName = name;
}

void WalkAnimator::Show(std::string_view walk, bool mirrored) {
  PlayAnim(ifMoving ? walk : kIdle);
  GetNode().SetLocalScale({mirrored ? -1 : 1, 1, 1});
}

void RoleAnimator::OnUpdate() { Show(kAvatarWalk, ifleft); }

// Walking left needs no mirroring, as both flags are true. Standing left does, and so does walking
// right.
void NPCAnimator::OnUpdate() { Show(kNpcWalk, ifleft != ifMoving); }

}  // namespace kiru
