/*
 * Gives a new random mark each time the judge's score card is tapped. The click handler only
 * records the tap in the process state; the routine started by Init then hides the card, changes
 * the number and shows it again, and returns to idle.
 */
#include "holders/pool/kiru_holder_swimming_judge.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "framework/audio/audio_module.h"
#include "interact/touch_router.h"

namespace kiru {
namespace {
constexpr std::string_view SHOW_ANIM_NAME = "show";
constexpr std::string_view HIDE_ANIM_NAME = "hide";
constexpr std::string_view DEF_NUM = "0";
constexpr int kTopScore = 10;
constexpr SoundId kNewScore{37005};
}  // namespace

void KiruHolderSwimmingJudge::Init() {
  KiruHolderNormal::Init();
  amt_score = TrsKiru()->Require<Animator>("score");
  col_socre = TrsKiru()->Require<Collider>("score");
  sp_score = TrsKiru()->Require<SpriteRenderer>("score");
  txt_num = TrsKiru()->Require<TextMesh>("score/num");
  sp_cover = TrsKiru()->Require<SpriteRenderer>("cover");
  txt_num->SetText(DEF_NUM);
  AnimRoutine = StartRoutine(*this, CtrlRoutine());
}

void KiruHolderSwimmingJudge::AddEvent() {
  KiruHolderNormal::AddEvent();
  Touches().ClickEvent.Add(this, &KiruHolderSwimmingJudge::OnClickHandle);
}

void KiruHolderSwimmingJudge::OnClickHandle(KiruGesture& gesture) {
  // Taps while the card is moving are dropped, since only the idle state accepts one.
  if (IsFirstHit(gesture) && process == kIdle && gesture.FirstCollider == col_socre) process = kTapped;
}

// One step a frame, for the judge's life.
Routine KiruHolderSwimmingJudge::CtrlRoutine() {
  // At most one branch runs in a frame, so the end of an animation is first asked for a frame
  // after its trigger was set.
  for (;; co_await NextFrame{}) {
    if (process == kTapped) {
      Audio().PlaySound(kNewScore);
      amt_score->SetTrigger(HIDE_ANIM_NAME);
      process = kHiding;
    } else if (process == kHiding && amt_score->HasFinished(HIDE_ANIM_NAME)) {
      // The number changes only once the hide animation has finished, so the old mark is not seen
      // turning into the new one.
      txt_num->SetText(std::to_string(Random().Range(0, kTopScore + 1)));
      amt_score->SetTrigger(SHOW_ANIM_NAME);
      process = kShowing;
    } else if (process == kShowing && amt_score->HasFinished(SHOW_ANIM_NAME)) {
      process = kIdle;
    }
  }
}

// With a base of 10, the card gets 12, its mark 13 and the cover 14, and the units held are
// ordered from 14. The saved range then runs from 11 to the last number they used.
void KiruHolderSwimmingJudge::ReOrder(int baseOrder, bool ifSaveOrder) {
  sp_score->SetSortingOrder(baseOrder + 2);
  txt_num->SetSortingOrder(baseOrder + 3);
  sp_cover->SetSortingOrder(baseOrder + 4);
  const int last = ReOrderHoldedUnits(baseOrder + 4);
  if (ifSaveOrder) SetRenderOrder({baseOrder + 1, last});
}

}  // namespace kiru
