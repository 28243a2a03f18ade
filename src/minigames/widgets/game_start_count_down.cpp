/*
 * Plays a chain of text steps, each a tween sequence whose end lowers `index` and starts the next.
 * The numbers and the last word zoom in and fade, while the word at step 0 slides across. Starting
 * again kills the running sequence and goes back to the first step. After the last step the text
 * is hidden and the listeners are told.
 */
#include "minigames/widgets/game_start_count_down.h"

#include <string>
#include <utility>

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_module.h"

namespace kiru {
namespace {

constexpr int kFirstStep = 3;
constexpr int kReadyStep = 0;
constexpr int kGoStep = -1;

constexpr float kStepDelay = 0.01f;
constexpr Vec3 kShownScale{3, 3, 1};
constexpr Vec3 kFadedScale{5, 5, 1};
constexpr float kFadedAlpha = 0.2f;
constexpr float kEnterSeconds = 0.5f;
constexpr float kFadeSeconds = 0.4f;

// The times of "READY" count from when it starts to slide in.
constexpr float kSlideDistance = 1000;
constexpr float kReadySoundAt = 1.2f;
constexpr float kSlideOutAt = 1.5f;
constexpr float kSlideOutSeconds = 0.8f;
constexpr float kReadyFadeAt = 1.7f;
constexpr float kReadyFadeSeconds = 0.6f;

constexpr SoundId kBeeps{11011};
constexpr SoundId kReadyGo{11012};

}  // namespace

// A game may start the countdown before this script has started.
void GameStartCountDown::FindText() {
  // The position is read once, before any step moves the text; a later reading could take a place
  // in mid-slide as the authored one.
  if (text) return;
  text = GetNode().Child(0)->Require<Text>();
  text->SetText("");
  const Vec3 authored = text->GetNode().LocalPosition();
  srcX = authored.x;
  srcY = authored.y;
}

void GameStartCountDown::StartCountdown(float delay, bool ifUpdateCallback, Action complete) {
  FindText();
  if (ifUpdateCallback) {
    // With the flag set and an empty action, the old listeners go and none takes their place.
    Complete.Clear();
    if (complete) Complete.Add(this, std::move(complete));
  }
  ifCountingDown = true;
  text->GetNode().SetActive(true);
  step_.Kill();
  StartDelay = delay;
  index = kFirstStep;
  ShowStep();
}

void GameStartCountDown::ShowStep() {
  text->SetText(index == kReadyStep ? "READY" : index == kGoStep ? "GO" : std::to_string(index));
  // Undoes what the step before left: an alpha of 0.2 and, after the slide, a place 1000 to the
  // right.
  text->SetColor(text->GetColor().WithAlpha(1));
  text->GetNode().SetLocalXY({srcX, srcY});

  step_ = TweenSequence(this);
  index == kReadyStep ? SlideThrough() : Zoom(index == kFirstStep);
  step_.OnComplete([this] {
    // After the step at -1 the index falls to -2, and the countdown ends after five steps.
    if (--index < kGoStep) return Finish();
    ShowStep();
  });
}

void GameStartCountDown::Zoom(bool beeps) {
  Node& node = text->GetNode();
  node.SetLocalScale(0);
  // The first zoom takes the delay asked for and leaves 0.01 for the later ones. With a delay of
  // 0, "3" is at its shown size after 0.5 seconds and faded after 0.9.
  const float delay = std::exchange(StartDelay, kStepDelay);
  const float shownAt = delay + kEnterSeconds;
  step_.Insert(delay, TweenScale(node, kShownScale, kEnterSeconds))
      .Insert(shownAt, TweenScale(node, kFadedScale, kFadeSeconds))
      .Insert(shownAt, TweenAlpha(text, kFadedAlpha, kFadeSeconds));
  if (beeps) step_.InsertCallback(shownAt, [] { Audio().PlaySound(kBeeps); });
}

void GameStartCountDown::SlideThrough() {
  Node& node = text->GetNode();
  node.SetLocalScale(kShownScale);
  node.SetLocalXY({srcX - kSlideDistance, srcY});
  // The slide out (1.5 + 0.8) and the fade (1.7 + 0.6) both end at 2.3 seconds, and with them the
  // step.
  step_.Insert(0, TweenLocalX(node, srcX, kEnterSeconds))
      .InsertCallback(kReadySoundAt, [] { Audio().PlaySound(kReadyGo); })
      .Insert(kSlideOutAt, TweenLocalX(node, srcX + kSlideDistance, kSlideOutSeconds))
      .Insert(kReadyFadeAt, TweenAlpha(text, kFadedAlpha, kReadyFadeSeconds));
}

void GameStartCountDown::Finish() {
  text->GetNode().SetActive(false);
  // A listener may start another countdown.
  Complete.Raise();
  // A countdown begun by a listener has put a new sequence in `step_`, so the flag stays true for
  // it.
  ifCountingDown = static_cast<bool>(step_);
}

}  // namespace kiru
