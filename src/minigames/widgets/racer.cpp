/*
 * Moves a racer along x and keeps its animation in step with its speed: Sprint gives full speed,
 * SlowDown wears it off frame by frame, and Rest takes over at a stop.
 */
#include "minigames/widgets/racer.h"

#include "engine/anim/armature.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "framework/display/cs_transform.h"

namespace kiru {

void Racer::SetMood(bool happy) {
  mood_ = happy ? kCheer : kSad;
  // A racer that is still running keeps its stroke; the next Rest plays the stored mood.
  if (!isStarted) Rest(mood_);
}

void Racer::RunAsNpc(std::string_view stroke) {
  speed = Random().Range(kLeastNpcSpeed, kSprintSpeed);
  GetArmature()->Play(stroke, Armature::kEndless);
  GetArmature()->SetTimeScale(speed * kStrideScale);
}

void Racer::Sprint(std::string_view stroke) {
  if (!isStarted) return;
  const Ref<Armature> armature = GetArmature();
  if (armature->LastAnimationName() != stroke) {
    armature->Play(stroke, Armature::kEndless);
    armature->SetTimeScale(kSprintTimeScale);
  }
  speed = kSprintSpeed;
}

void Racer::Advance(float seconds) {
  CSTransform::SetX(&GetNode(), GetNode().Position().x + speed * seconds);
}

bool Racer::SlowDown(float seconds) {
  // From 5, half a second without a tap leaves 2.5 and an animation scale of 0.625; a full second
  // stops it.
  speed -= kSlowingRate * seconds;
  GetArmature()->SetTimeScale(speed * kStrideScale);
  if (speed >= 0.01f) return false;
  speed = 0;
  return true;
}

void Racer::Rest(std::string_view rest) {
  const Ref<Armature> armature = GetArmature();
  // A stored mood wins over `rest` until ClearMood.
  armature->Play(mood_.empty() ? rest : std::string_view(mood_), Armature::kEndless);
  armature->SetTimeScale(1);
}

}  // namespace kiru
