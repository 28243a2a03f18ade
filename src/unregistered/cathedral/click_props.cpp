/*
 * Answers taps on three props in three ways. The stars' tap only flips a flag and sets process,
 * and a routine that looks every frame does the lighting; the flag locks itself until its armature
 * reports the tap animation complete; the pipes switch their particles directly.
 */
#include "unregistered/cathedral/click_props.h"

#include "engine/anim/animator.h"
#include "engine/anim/armature.h"
#include "engine/anim/particles.h"

namespace kiru {
namespace {

// Between two stars lighting up, in game time.
constexpr Seconds WaitForNSeconds{0.15f};
constexpr const char* IDLE_ANIM = "hd";    // huodong: idling
constexpr const char* CLICK_ANIM = "dj1";  // dianji: tapped

}  // namespace

// --- Stars

void CageStars_CB::SetUp() {
  animators = TrsKiru()->GetAllInChildren<Animator>();
  KiruCustomDecoratorBase::SetUp();
  process = 0;
  AnimRoutine = StartRoutine(*this, StarRoutine());
}

void CageStars_CB::AddEvent() { ListenForTaps(&CageStars_CB::OnClickHandle); }

void CageStars_CB::OnClickHandle() {
  // Taps are dropped until the routine is back at 1, so starState cannot flip while the stars are
  // still lighting.
  if (process != 1) return;
  starState = !starState;
  process = 2;
}

Routine CageStars_CB::StarRoutine() {
  for (;;) {
    if (process == 0) {
      starState = false;
      for (const Ref<Animator>& star : animators) star->SetEnabled(false);
      process = 1;
    } else if (process == 2 && starState) {
      for (const Ref<Animator>& star : animators) {
        // The wait comes before each star, the first included: with four stars the last lights
        // about 0.6 seconds after the start.
        co_await WaitForNSeconds;
        star->SetEnabled(true);
      }
      process = 1;
    } else if (process == 2) {
      for (const Ref<Animator>& star : animators) star->SetEnabled(false);
      process = 1;
    }
    co_await NextFrame{};
  }
}

// --- Flag

void CathedralFlag_CB::SetUp() {
  dbAnim = RequireInView<Armature>();
  KiruCustomDecoratorBase::SetUp();
  dbAnim->OnComplete.Add(this, &CathedralFlag_CB::CompleteHandle);
  dbAnim->Play(IDLE_ANIM, Armature::kAsAuthored);
  ifClickable = true;
}

void CathedralFlag_CB::AddEvent() { ListenForTaps(&CathedralFlag_CB::OnClickHandle); }

void CathedralFlag_CB::OnClickHandle() {
  if (!ifClickable) return;
  // Played once, so that it completes and CompleteHandle can make the flag tappable again.
  dbAnim->Play(CLICK_ANIM, 1);
  ifClickable = false;
}

void CathedralFlag_CB::CompleteHandle(const std::string& animation) {
  if (animation != CLICK_ANIM) return;
  dbAnim->FadeIn(IDLE_ANIM, Armature::kAsAuthored);
  ifClickable = true;
}

// --- Pipes

void CathedralPipes_CB::SetUp() {
  goEff = TrsKiru()->Require("effs")->GetAllInChildren<Particles>(Include::Inactive);
  KiruCustomDecoratorBase::SetUp();
  // effState is still empty here, and an empty optional differs from false, so this call does go
  // through and stops the puffs.
  SetEffState(false);
}

void CathedralPipes_CB::AddEvent() { ListenForTaps(&CathedralPipes_CB::OnClickHandle); }

void CathedralPipes_CB::SetEffState(bool on) {
  if (effState != on) ChangeEffState(on);
}

void CathedralPipes_CB::ChangeEffState(bool on) {
  effState = on;
  for (const Ref<Particles>& puff : goEff) on ? puff->Play() : puff->Stop();
}

}  // namespace kiru
