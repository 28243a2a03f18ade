/*
 * Plays a figure's animations in turn on taps, and raises the statue once the target animation and
 * a shown bear print come together. The two may come in either order, so the end of an animation
 * and the print event each check for the other and meet in MoveWhenReady. ChangeState then fires
 * the animator's trigger, and a routine reports when the move state has finished.
 */
#include "unregistered/makeup_room/makeup_bear_statue.h"

#include "engine/anim/animator.h"
#include "engine/anim/armature.h"
#include "framework/audio/audio_module.h"

namespace kiru {
namespace {

constexpr SoundId kRiseSound{24002};
// The animator's states, reached by triggers of the same name.
constexpr std::string_view kIdleState = "idle";
constexpr std::string_view kMoveState = "move";
constexpr std::string_view kShowState = "show";

std::string_view StateName(MakeupBearStatue_CB::EBearState state) {
  using enum MakeupBearStatue_CB::EBearState;
  switch (state) {
    case idle:
      return kIdleState;
    case move:
      return kMoveState;
    case show:
      return kShowState;
    case Invalid:
      break;
  }
  return {};
}

}  // namespace

void MakeupBearStatue_CB::SetUp() {
  trsMain = TrsKiru()->Require("main");
  dbBear = RequireInView<Armature>();
  amtBear = TrsKiru()->Require<Animator>();
  dbBear->OnComplete.Add(this, &MakeupBearStatue_CB::OnAnimComplete);
  KiruCustomDecoratorBase::SetUp();
  ChangeState(EBearState::idle);
}

void MakeupBearStatue_CB::AddEvent() {
  ListenForTaps(&MakeupBearStatue_CB::ClickHandle);
  Events().AddEventListener<TLXGameEvent::UPDATE_BEARPRINT_STATE>(
      this, &MakeupBearStatue_CB::UpdateBearPrintHandle);
}

void MakeupBearStatue_CB::SetBearState(EBearState state) {
  // Invalid has no trigger name, and asking for the current state again would fire its trigger
  // anew.
  if (state != EBearState::Invalid && state != bearState) ChangeState(state);
}

void MakeupBearStatue_CB::ChangeState(EBearState state) {
  bearState = state;
  amtBear->SetTrigger(StateName(state));
  if (state == EBearState::move) Audio().PlaySound(kRiseSound);
  BearRoutine = StartRoutine(*this, WatchMoveRoutine());
}

Routine MakeupBearStatue_CB::WatchMoveRoutine() {
  while (!amtBear->HasFinished(kMoveState)) co_await NextFrame{};
  Events().Dispatch<TLXGameEvent::BEAR_STATUE_MOVEUP_FINISHED>();
}

void MakeupBearStatue_CB::ClickHandle() {
  // Taps during an animation are dropped, so index grows by one for each animation started.
  if (!ifCurAnimFinish) return;
  ifCurAnimFinish = false;
  // The remainder wraps the list: with three names, index 3 plays the first again.
  curDbAnim = BearAnims[index % BearAnims.size()];
  ++index;
  dbBear->Play(curDbAnim, 1);
}

void MakeupBearStatue_CB::OnAnimComplete(const std::string& animation) {
  ifCurAnimFinish = true;
  MoveWhenReady(ifTriggered && animation == TARGET_ANIM);
}

void MakeupBearStatue_CB::UpdateBearPrintHandle(bool shown) {
  ifTriggered = shown;
  // curDbAnim is set when an animation starts, so a print shown while the target one still plays
  // raises the statue at once.
  MoveWhenReady(shown && curDbAnim == TARGET_ANIM);
}

void MakeupBearStatue_CB::MoveWhenReady(bool ready) {
  if (ready && bearState != EBearState::move) ChangeState(EBearState::move);
}

}  // namespace kiru
