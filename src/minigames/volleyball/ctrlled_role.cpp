/*
 * Controls one figure of a rally: which armature is shown, what it plays and whether the ball
 * follows its arm. SetUp must run before the playing and arm methods, since it finds the armature
 * and the bone. Court and drop corners are read from their nodes at each call, so they follow a
 * layout that moves.
 */
#include "minigames/volleyball/ctrlled_role.h"

#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"
#include "framework/time/x_frame_utils.h"

namespace kiru {

CtrlledRole::CtrlledRole(Ref<Node> root, Ref<Node> restrict, Ref<Node> droparea, bool ifAI, int index,
                         bool ifTennis, Vec3 boneOffset)
    : Root(root),
      AI(ifAI),
      ifTennis(ifTennis),
      restrict(restrict),
      droparea(droparea),
      boneOffset(boneOffset),
      index(index) {}

void CtrlledRole::SetUp() {
  RtsRoot = Root->Get<UiRect>();
  effect = Root->Find("eff");
  // Hidden figures are subscribed as well, so ChangeRole can switch between them without touching
  // the handlers.
  for (const Ref<Node>& child : Root->Children()) {
    if (const Ref<Armature> armature = child->Get<Armature>())
      armature->OnComplete.Add(this, &CtrlledRole::AnimStateHandler);
  }
  const Ref<Node> shown = Root->Child(index);
  dbanim = shown->Require<Armature>();
  shown->SetActive(true);
  armBone = dbanim->FindBone(ifTennis ? BALL_BONE_NAME : ARM_BONE_NAME);
  dbanim->Play(HD_ANIM_NAME);
}

void CtrlledRole::OnDestroy() {
  // Root may already be null here, in which case the loop runs over an empty list.
  for (const Ref<Node>& child : Root ? Root->Children() : std::vector<Ref<Node>>{}) {
    if (const Ref<Armature> armature = child->Get<Armature>())
      armature->OnComplete.Remove(this, &CtrlledRole::AnimStateHandler);
  }
}

Vec3 CtrlledRole::HandPos() const { return Root->Position() + HandOffset; }

Vec3 CtrlledRole::ArmBoneWorldPos() const { return armBone.WorldPosition() + boneOffset; }

void CtrlledRole::Play(std::string_view animation, int count) { dbanim->Play(animation, count); }

void CtrlledRole::AnimStateHandler(const std::string&) { dbanim->Play(HD_ANIM_NAME); }

void CtrlledRole::ChangeRole(int newIndex, bool ifEff) {
  if (effect && ifEff) {
    effect->SetActive(true);
    // The callback holds its own reference to the effect and checks it again, as the node may be
    // gone after two seconds.
    XFrameUtils::DelayCall(*this, kEffectSeconds, [effect = effect] {
      if (effect) effect->SetActive(false);
    });
  }
  // The old figure is hidden before the new one is shown, so passing the current index still ends
  // with that figure visible.
  dbanim->GetNode().SetActive(false);
  index = newIndex;
  const Ref<Node> shown = Root->Child(index);
  dbanim = shown->Require<Armature>();
  shown->SetActive(true);
}

void CtrlledRole::SetAsCenterPos() { Root->SetPosition(RestrictMid()); }

void CtrlledRole::SetBallSyncPosWithArm(Ref<Node> node) {
  ball = node;
  // One routine serves every ball: a second call only swaps the node. BallLostSync clears the node
  // and leaves the routine idling, so the next call resumes at once, and Dispose is what ends it.
  if (!BallSyncRoutine) BallSyncRoutine = StartRoutine(*this, SyncBallRoutine());
}

Routine CtrlledRole::SyncBallRoutine() {
  while (true) {
    if (ball) ball->SetPosition(ArmBoneWorldPos());
    co_await NextFrame{};
  }
}

void CtrlledRole::BallLostSync() { ball = nullptr; }

void CtrlledRole::Dispose() { BallSyncRoutine.Stop(); }

Vec3 CtrlledRole::RestrictLow() const { return restrict->Child(0)->Position(); }
Vec3 CtrlledRole::RestrictHigh() const { return restrict->Child(1)->Position(); }
Vec3 CtrlledRole::DropLow() const { return droparea->Child(0)->Position(); }
Vec3 CtrlledRole::DropHigh() const { return droparea->Child(1)->Position(); }

}  // namespace kiru
