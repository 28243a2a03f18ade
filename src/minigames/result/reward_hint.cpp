/*
 * Demonstrates a drag in a loop: Show stores the reward and the athlete and starts a routine that
 * moves the finger between them until StopGesture ends it. The ring follows the athlete
 * separately, in the late update, so it outlasts the gesture until Hide.
 */
#include "minigames/result/reward_hint.h"

#include "engine/anim/tween.h"
#include "engine/assets/fields.h"
#include "engine/assets/sprite.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace kiru {
namespace {

constexpr Seconds kPause{0.6f};
constexpr Seconds kLinger{0.35f};
constexpr float kCarrySeconds = 1.1f;
constexpr Vec3 kChest{0, 1, 0};  // In an athlete's own units.

}  // namespace

void RewardHint::Describe(Fields& fields) {
  fields("marker", marker_);
  fields("gesture", gesture_);
  fields("ghost", ghost_);
}

void RewardHint::Show(Ref<Image> reward, Ref<Node> receiver) {
  // A second Show must end the earlier loop, or two routines would move one finger.
  StopGesture();
  reward_ = reward->GetNode();
  receiver_ = receiver;
  marker_->SetActive(true);
  ghost_->SetSpriteAtNativeSize(reward->GetSprite());
  gestureRoutine_ = StartRoutine(*this, GestureRoutine(reward->GetNode()));
}

void RewardHint::StopGesture() {
  gestureRoutine_.Stop();
  // The carrying tween runs beside the routine, so it is ended separately.
  KillTweens(gesture_);
  gesture_->SetActive(false);
}

void RewardHint::Hide() {
  StopGesture();
  reward_ = nullptr;
  receiver_ = nullptr;
  marker_->SetActive(false);
}

// The podium may still be rising.
void RewardHint::OnLateUpdate() {
  if (receiver_) marker_->SetXY(receiver_->Position());
}

Routine RewardHint::GestureRoutine(Ref<Node> reward) {
  while (true) {
    co_await kPause;
    gesture_->SetXY(reward->Position());
    gesture_->SetActive(true);
    co_await kLinger;
    // The target is read once a round, so a risen podium is caught up with in the next one.
    TweenPosition(gesture_, receiver_->ToWorld(kChest), kCarrySeconds).SetEase(Ease::InOutSine);
    // The tween is not awaited; this wait covers its 1.1 seconds and a 0.35 second rest.
    co_await Seconds{kCarrySeconds + kLinger.count};
    gesture_->SetActive(false);
  }
}

}  // namespace kiru
