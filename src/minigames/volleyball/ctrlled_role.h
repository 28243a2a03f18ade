#pragma once

#include <string>
#include <string_view>

#include "engine/anim/armature.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace kiru {

class Node;
class UiRect;

// One figure of a rally, on its court. Its root holds one armature a figure, of which one is shown, and
// perhaps the effect "eff" that greets a new one. Whatever it plays, it goes back to "hd" at the end.
class CtrlledRole final : public Object {
 public:
  // Between the ground and the hands.
  static constexpr Vec3 HandOffset{0, 0.8f, 0};
  static constexpr std::string_view HD_ANIM_NAME = "hd";        // idle
  static constexpr std::string_view HIT_ANIM_NAME = "da";       // hit
  static constexpr std::string_view WIN_ANIM_NAME = "ying";     // won the point
  static constexpr std::string_view FAIL_ANIM_NAME = "shibai";  // lost it
  static constexpr std::string_view RUN_ANIM_NAME = "run";
  static constexpr std::string_view ARM_BONE_NAME = "shou11";   // the hand, in volleyball
  static constexpr std::string_view BALL_BONE_NAME = "qiupai";  // the racket, in tennis

  // An area is a node with two corners as children: 0 the low x and y, 1 the high.
  CtrlledRole(Ref<Node> root, Ref<Node> restrict, Ref<Node> droparea, bool ifAI, int index, bool ifTennis,
              Vec3 boneOffset);

  Vec3 HandPos() const;
  Vec3 ArmBoneWorldPos() const;

  // Plays it on the figure that is shown.
  void Play(std::string_view animation, int count = Armature::kAsAuthored);
  // Shows figure `index`, greeted by the effect when `ifEff` is set and there is one.
  void ChangeRole(int index, bool ifEff);
  void SetAsCenterPos();
  // Keeps `node` at the arm in every frame, until BallLostSync.
  void SetBallSyncPosWithArm(Ref<Node> node);
  void BallLostSync();
  void Dispose();

  // The corners of the court, and of where balls for this figure land.
  Vec3 RestrictLow() const;
  Vec3 RestrictHigh() const;
  Vec3 RestrictMid() const { return (RestrictLow() + RestrictHigh()) * 0.5f; }
  Vec3 DropLow() const;
  Vec3 DropHigh() const;

  Ref<Node> Root;
  Ref<UiRect> RtsRoot;
  Ref<Armature> dbanim;
  bool AI = false;
  bool ifTennis = false;

 private:
  static constexpr Seconds kEffectSeconds{2};

  void SetUp() override;
  void OnDestroy() override;
  void AnimStateHandler(const std::string& animation);
  Routine SyncBallRoutine();

  Ref<Node> restrict, droparea;
  Bone armBone;
  RoutineHandle BallSyncRoutine;
  Ref<Node> effect;
  Vec3 boneOffset{};
  Ref<Node> ball;
  int index = 0;
};

}  // namespace kiru
