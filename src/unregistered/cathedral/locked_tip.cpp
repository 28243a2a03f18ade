/*
 * Runs the tip's cycle as a small state machine inside one coroutine. Loop makes one pass a frame,
 * apart from the wait between shows, and asks unlocked_ at the top of each pass. Prolong changes
 * process_ from outside, and Loop acts on that at its next pass. When Loop ends it leaves the tip
 * as it stands, so taking it off the screen is up to Hide.
 */
#include "unregistered/cathedral/locked_tip.h"

#include "engine/anim/animator.h"
#include "engine/core/clock.h"

namespace kiru {
namespace {

constexpr const char* SHOW_ANIM_NAME = "show";
constexpr const char* HIDE_ANIN_NAME = "hide";
// Real seconds for which the shown tip is held.
constexpr float IDLE_ANIM_DURATION = 5;
// Game seconds between two shows.
constexpr Seconds TIP_DELTA{5};

}  // namespace

LockedTip::LockedTip(Ref<Node> tip, std::function<bool()> unlocked)
    : tip_(tip), animator_(tip->Require<Animator>()), unlocked_(std::move(unlocked)) {
  tip_->SetActive(false);
}

void LockedTip::Prolong() {
  // Ignored unless the tip is held. With a hold begun at 100 s, a call at 103 s moves the hiding
  // from 105 s to about 108 s.
  if (process_ == 5) process_ = 6;
}

Routine LockedTip::Loop() {
  process_ = 0;
  for (;;) {
    // An unlocking during the wait is noticed here, before the tip is shown.
    if (unlocked_()) co_return;
    switch (process_) {
      case 0:
        co_await TIP_DELTA;
        process_ = 3;
        break;
      case 3:
        tip_->SetActive(true);
        animator_->SetTrigger(SHOW_ANIM_NAME);
        process_ = 4;
        if (unlocked_()) co_return;
        [[fallthrough]];
      case 4:
        if (animator_->HasFinished(SHOW_ANIM_NAME)) {
          heldSince_ = Time().RealNow();
          process_ = 5;
        }
        break;
      case 6:
        heldSince_ = Time().RealNow();
        process_ = 5;
        [[fallthrough]];
      case 5:
        if (Time().RealNow() - heldSince_ >= IDLE_ANIM_DURATION) {
          animator_->SetTrigger(HIDE_ANIN_NAME);
          process_ = 0;
          continue;  // Straight on to the wait, after asking once more.
        }
        break;
      default:
        break;
    }
    co_await NextFrame{};
  }
}

}  // namespace kiru
