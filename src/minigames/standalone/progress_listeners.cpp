/*
 * Moves the small pictures of the loading page. Arrow, swimmer and rolling ball turn progress
 * straight into a local x, so they show how far the load is; the bat, the volleyball and the
 * gymnast ignore progress and keep moving by themselves once Active(true) has started them. The
 * same objects serve load after load, so Active(true) must put a picture back to its start or
 * avoid starting its motion twice.
 */
#include "minigames/standalone/progress_listeners.h"

#include <string>

#include "engine/anim/armature.h"
#include "engine/assets/fields.h"
#include "engine/core/random.h"

namespace kiru {
namespace {

constexpr float kArrowFrom = -714;
constexpr float kArrowSpan = 1214;
constexpr float kSwimmerFrom = -645;
constexpr float kSwimmerSpan = 1145;
constexpr float kBallFrom = -576;
constexpr float kBallSpan = 1210;

constexpr Vec3 kBatRest{-118, -3, 0};
constexpr float kBatFrom = -65;
constexpr float kBatTo = -86;
constexpr float kBallRest = -1;
constexpr float kBallTop = 204;
constexpr float kBounceSeconds = 0.5f;

constexpr float kVolleyTop = 168;
constexpr float kVolleySeconds = 1;

constexpr const char* kTumble = "ticao";  // ticao: gymnastics
constexpr float kFirstTimeScale = 0.8f;
constexpr float kLeastTimeScale = 0.8f;
constexpr float kMostTimeScale = 1.1f;
constexpr int kTumbles = 3;

// Keeps y and z, so a picture stays at the height it was given.
void SetLocalX(const Ref<Node>& node, float x) {
  const Vec3 at = node->LocalPosition();
  node->SetLocalPosition({x, at.y, at.z});
}

}  // namespace

void ArrowProgress::Active(bool b) {
  baseObject->SetActive(b);
  if (b) SetLocalX(Arrow, kArrowFrom);
}

// Progress 0.5 puts the arrow at -107, from 0.5 * 1214 - 714, and 1 puts it at 500.
void ArrowProgress::SetProgress(float progress) { SetLocalX(Arrow, progress * kArrowSpan + kArrowFrom); }

void ArrowProgress::Describe(Fields& fields) {
  fields("baseObject", baseObject);
  fields("Arrow", Arrow);
}

void SwimProgress::Active(bool b) {
  zqm->SetActive(b);
  if (b) SetLocalX(zqm, kSwimmerFrom);
}

// The swimmer also ends at 500, from 1145 - 645.
void SwimProgress::SetProgress(float progress) { SetLocalX(zqm, progress * kSwimmerSpan + kSwimmerFrom); }

void SwimProgress::Describe(Fields& fields) { fields("zqm", zqm); }

void BaseBallProgress::Active(bool b) {
  Icon->SetActive(b);
  // Only the place is reset; the ball keeps the angle it last had.
  if (b) SetLocalX(Icon, kBallFrom);
}

void BaseBallProgress::SetProgress(float progress) {
  const float x = progress * kBallSpan + kBallFrom;
  // The roll comes from the way since the last call, so it must be read before SetLocalX moves the
  // ball. With Sides at 605 the whole way of 1210 gives two turns, or -720 degrees. Sides must not
  // be 0, as it is the divisor.
  const float rolled = x - Icon->LocalPosition().x;
  Icon->SetLocalRotation(Icon->LocalRotation() + rolled / Sides * -360);
  SetLocalX(Icon, x);
}

void BaseBallProgress::Describe(Fields& fields) {
  fields("Icon", Icon);
  fields("Sides", Sides);
}

void PingPangProgress::Active(bool b) {
  baseObject->SetActive(b);
  if (!b) return;
  // The bat must be the first child and the ball the second; they are looked up once, as Describe
  // does not name them.
  if (!batObj) batObj = baseObject->Child(0);
  if (!ballObj) ballObj = baseObject->Child(1);
  // Tweens from an earlier load are ended before the pose is reset, or they would go on changing
  // it beside the new ones.
  bat_.Kill();
  ball_.Kill();
  batObj->SetLocalPosition(kBatRest);
  batObj->SetLocalRotation(kBatFrom);
  bat_ = TweenLocalRotation(batObj, kBatTo, kBounceSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
  const Vec3 at = ballObj->LocalPosition();
  ballObj->SetLocalPosition({at.x, kBallRest, at.z});
  // Bat and ball swing for the same half second, so they stay in step: the ball is at 204 when the
  // bat is at -86.
  ball_ = TweenLocalY(ballObj, kBallTop, kBounceSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void PingPangProgress::Describe(Fields& fields) { fields("baseObject", baseObject); }

void VolleyballProgress::Active(bool b) {
  // Ended for both values of b, so a hidden volleyball has no tween running.
  sq.Kill();
  baseObj->SetActive(b);
  if (!b) return;
  if (!image) image = baseObj->Child(0);
  // One round takes 2 seconds: one up to 168 and one down to 0.
  sq = TweenSequence(image)
           .Append(TweenLocalY(image, kVolleyTop, kVolleySeconds).SetEase(Ease::InOutSine))
           .Append(TweenLocalY(image, 0, kVolleySeconds).SetEase(Ease::InOutSine))
           .SetLoops(Tween::kForever, LoopType::Restart);
}

void VolleyballProgress::Describe(Fields& fields) { fields("baseObj", baseObj); }

void TiCaoProgress::Active(bool b) {
  Armature->GetNode().SetActive(b);
  // The tumbling keeps itself going, as the end of each clip starts the next. A second listener
  // would start two clips at each end, so this is set up only once.
  if (!b || inited) return;
  inited = true;
  Armature->SetTimeScale(kFirstTimeScale);
  Armature->OnComplete.Add(owner.Get(), [this] {
    Armature->SetTimeScale(Random().Range(kLeastTimeScale, kMostTimeScale));
    PlayAny();
  });
  PlayAny();
}

void TiCaoProgress::PlayAny() {
  // Draws 1, 2 or 3, so the armature needs clips named ticao1 to ticao3. Each plays once, as its
  // end is what starts the next.
  Armature->Play(kTumble + std::to_string(Random().Range(1, kTumbles + 1)), 1);
}

void TiCaoProgress::Describe(Fields& fields) { fields("Armature", Armature); }

}  // namespace kiru
