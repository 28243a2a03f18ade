/*
 * Fades between the still and the running picture and keeps the water's sound going. A tap or
 * SetFountainState leads to ChangeState, which swaps the colliders at once, runs the tween and
 * tells the room through HIDDENROOM_FOUNTAIN_STATE_UPDATE. SetUp takes the same path without a
 * fade. The sound does not depend on the state: it starts in SetUp, and each showing starts it
 * again if StateReset has stopped it.
 */
#include "unregistered/hidden_room/hiddenroom_fountain.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "framework/audio/audio_module.h"

namespace kiru {
namespace {

constexpr SoundId kWaterLoop{26003};
constexpr float kShown = 1, kHidden = 0;

}  // namespace

void HiddenroomFountain_CB::SetUp() {
  colOrigin = TrsKiru()->Require<Collider>("origin");
  colChange = TrsKiru()->Require<Collider>("change");
  rOrigin = colOrigin->GetNode().GetAllInChildren<Renderer>(Include::Inactive);
  rChange = colChange->GetNode().GetAllInChildren<Renderer>(Include::Inactive);
  for (const auto* pictures : {&rOrigin, &rChange}) {
    for (const Ref<Renderer>& renderer : *pictures) renderer->SetTint({1, 1, 1, kShown});
  }
  KiruCustomDecoratorBase::SetUp();
  ChangeState(false, true);
  StartWater();
}

void HiddenroomFountain_CB::AddEvent() {
  ListenForTaps(&HiddenroomFountain_CB::ClickHandle);
  ListenForEveryShowing(&HiddenroomFountain_CB::OnSceneLoaded);
}

void HiddenroomFountain_CB::SetFountainState(bool on) {
  // Before the first ChangeState the state is empty, which equals neither true nor false.
  if (fountainState != on) ChangeState(on, false);
}

void HiddenroomFountain_CB::ChangeState(bool target, bool immediately) {
  fountainState = target;
  // Only the picture shown takes a tap.
  colChange->SetEnabled(target);
  colOrigin->SetEnabled(!target);
  // The tween drives the alpha of the still picture, so turning on runs from 1 to 0 and turning
  // off from 0 to 1.
  const float from = target ? kShown : kHidden;
  const float to = target ? kHidden : kShown;
  if (immediately) {
    ShowPictures(to);
    ifCanChange = true;
    Events().Dispatch<TLXGameEvent::HIDDENROOM_FOUNTAIN_STATE_UPDATE>(target);
    return;
  }
  // Holds off taps until the fade is complete. SetFountainState does not look at this flag, which
  // is why a tween still running is killed before the new one starts.
  ifCanChange = false;
  updateTweener.Kill();
  updateTweener = TweenValue(this, from, to, ANIM_DURATION, [this](float alpha) {
                    ShowPictures(alpha);
                  }).OnComplete([this] {
    ifCanChange = true;
    // The giraffe stays until the water has stopped.
    if (!FountainState()) Events().Dispatch<TLXGameEvent::HIDDENROOM_FOUNTAIN_STATE_UPDATE>(false);
  });
  // Running is told as the fade begins, but stopping only when it completes.
  if (target) Events().Dispatch<TLXGameEvent::HIDDENROOM_FOUNTAIN_STATE_UPDATE>(true);
}

void HiddenroomFountain_CB::ShowPictures(float originAlpha) {
  for (const Ref<Renderer>& renderer : rOrigin) renderer->SetTint({1, 1, 1, originAlpha});
  // The two alphas add up to 1: at 0.25 for the still picture, the running one has 0.75.
  for (const Ref<Renderer>& renderer : rChange) renderer->SetTint({1, 1, 1, 1 - originAlpha});
}

void HiddenroomFountain_CB::ClickHandle(const KiruGesture& gesture) {
  // A tap on the still picture asks for on; one that met another collider first asks for off,
  // which does nothing if the fountain is already still.
  if (ifCanChange) SetFountainState(gesture.FirstCollider == colOrigin);
}

void HiddenroomFountain_CB::OnSceneLoaded() {
  // Sent at each showing even without a change, so that listeners can match the present state.
  Events().Dispatch<TLXGameEvent::HIDDENROOM_FOUNTAIN_STATE_UPDATE>(FountainState());
  StartWater();
}

void HiddenroomFountain_CB::StartWater() {
  // The handle guards against a second loop when SetUp and a showing both ask for the water.
  if (!fallClip) fallClip = Audio().PlaySound(kWaterLoop, EAudioFinHandleType::Circulate);
}

// Emptying the handle lets StartWater begin a new loop at the next showing.
void HiddenroomFountain_CB::StateReset() { Audio().StopSound(std::exchange(fallClip, {})); }

void HiddenroomFountain_CB::Dispose() {
  // The tween's callbacks capture this, so it is ended before the rest is torn down.
  updateTweener.Kill();
  Audio().StopSound(std::exchange(fallClip, {}));
  KiruCustomDecoratorBase::Dispose();
}

}  // namespace kiru
