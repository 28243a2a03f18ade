/*
 * Plays the reactions of an athlete and a crowd; the athlete returns to idle when an animation
 * completes, the crowd when a timer runs out.
 */
#include "minigames/ping_pong/court_mood.h"

#include "engine/anim/animator.h"
#include "engine/anim/armature.h"
#include "engine/anim/particles.h"
#include "engine/assets/fields.h"
#include "framework/time/x_frame_utils.h"

namespace kiru {
namespace {

constexpr int kCheers = 3;
constexpr float kCrowdCheerSeconds = 2;

}  // namespace

void CourtMood::Describe(Fields& fields) {
  fields("athlete", athlete);
  fields("crowd", crowd);
  fields("confetti", confetti);
}

void CourtMood::OnStart() { athlete->OnComplete.Add(this, &CourtMood::BackToIdle); }

void CourtMood::Cheer() {
  athlete->FadeIn("cheer", kCheers);
  crowd->Play("cheer");
  if (confetti) confetti->Play();
  crowdCalms_.Stop();  // A point soon after another cheers for as long again.
  // The handle is kept so that the next mood can stop this timer.
  crowdCalms_ = XFrameUtils::DelayCall(*this, Seconds{kCrowdCheerSeconds}, [this] { crowd->Play("idle"); });
}

void CourtMood::Sad() {
  athlete->FadeIn("sad", 1);
  // The crowd goes idle at once, so the timer left by a cheer has nothing more to do.
  crowdCalms_.Stop();
  crowd->Play("idle");
}

void CourtMood::Calm() {
  athlete->FadeIn("idle");
  crowdCalms_.Stop();
  crowd->Play("idle");
}

void CourtMood::BackToIdle(const std::string&) { athlete->FadeIn("idle"); }

}  // namespace kiru
