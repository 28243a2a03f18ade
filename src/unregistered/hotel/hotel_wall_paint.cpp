/*
 * Opens and closes a painted door through animator triggers, using two separate records of
 * progress. paintState says what the door shows and decides whether the button can be hit, while
 * process says how far the one-time opening has come. A tap on the door moves process from 1 to 2,
 * which releases the waiting routine; once the opening animation has finished, the routine shows
 * the button.
 */
#include "unregistered/hotel/hotel_wall_paint.h"

#include "engine/anim/animator.h"
#include "engine/anim/particles.h"
#include "engine/physics/collider.h"
#include "framework/audio/audio_module.h"
#include "unregistered/puzzle/puzzle_manager.h"

namespace kiru {
namespace {

constexpr SoundId kDoorSound{20004};
constexpr std::string_view kOpeningState = "show";

std::string_view TriggerOf(HotelWallPaint_CB::EPaintState state) {
  switch (state) {
    case HotelWallPaint_CB::EPaintState::idle:
      return "idle";
    case HotelWallPaint_CB::EPaintState::show:
      return "show";
    case HotelWallPaint_CB::EPaintState::shown:
      return "shown";
    case HotelWallPaint_CB::EPaintState::hide:
      return "hide";
    case HotelWallPaint_CB::EPaintState::Invalid:
      break;
  }
  return "";
}

}  // namespace

void HotelWallPaint_CB::SetUp() {
  amtDoor = TrsKiru()->Require<Animator>();
  colDoor = amtDoor->GetNode().Require<Collider>("door");
  colButton = TrsKiru()->Require<Collider>("button");
  psFlare = RequireInView<Particles>();
  KiruCustomDecoratorBase::SetUp();
  process = 0;
  AnimRoutine = StartRoutine(*this, PaintDoorRoutine());
}

void HotelWallPaint_CB::AddEvent() {
  ListenForTaps(&HotelWallPaint_CB::OnClickHandle);
  ListenForFirstShowing(&HotelWallPaint_CB::OnSceneLoadedHandle);
}

void HotelWallPaint_CB::OnSceneLoadedHandle() {
  using enum Puzzle::EPuzzleEvent;
  // Despite its name, the flag holds the purple diamond's mark, and it decides whether the door's
  // collider is enabled.
  ifBlueDiamondCollected = Puzzle::IsDone(PURPLE_DIAMOND_COLLECTED);
  ifBeenTriggered = Puzzle::IsDone(HOTEL_WALLPAINT_BEEN_TRIGGERED);
  if (!ifBeenTriggered) psFlare->Play();
  colDoor->SetEnabled(!ifBlueDiamondCollected);
  ifInit = true;
}

void HotelWallPaint_CB::OnClickHandle(KiruGesture& gesture) {
  // The first tap counts wherever it lands on the unit, and it is recorded before the door or the
  // button is handled.
  if (!ifBeenTriggered) {
    Puzzle::MarkDone(Puzzle::EPuzzleEvent::HOTEL_WALLPAINT_BEEN_TRIGGERED);
    ifBeenTriggered = true;
    psFlare->Stop();
  }
  // Stage 1 is never entered again, so a door that has closed and returned to idle does not
  // reopen.
  if (gesture.FirstCollider == colDoor && process == 1 && paintState == EPaintState::idle) {
    ChangePaintState(EPaintState::show);
    Audio().PlaySound(kDoorSound);
    process = 2;
  } else if (gesture.FirstCollider == colButton) {
    Events().Dispatch<TLXGameEvent::PRESS_HOTEL_WALLPAINT_BUTTON>();
    Audio().PlaySound(kDoorSound);
    SetPaintState(EPaintState::hide);
  }
}

void HotelWallPaint_CB::ChangePaintState(EPaintState state) {
  paintState = state;
  amtDoor->SetTrigger(TriggerOf(state));
  // The button works only in the shown state. Pressing it switches to hide, which disables it and
  // prevents a second press from sending the event again.
  colButton->SetEnabled(state == EPaintState::shown);
}

Routine HotelWallPaint_CB::PaintDoorRoutine() {
  SetPaintState(EPaintState::idle);
  process = 1;
  while (process != 2) co_await NextFrame{};
  while (!amtDoor->HasFinished(kOpeningState)) co_await NextFrame{};
  SetPaintState(EPaintState::shown);
}

void HotelWallPaint_CB::StateReset() {
  KiruCustomDecoratorBase::StateReset();
  // A reset in mid-animation moves on to the state that the animation was leading to: show becomes
  // shown, and hide becomes idle.
  if (paintState == EPaintState::show) ChangePaintState(EPaintState::shown);
  if (paintState == EPaintState::hide) ChangePaintState(EPaintState::idle);
}

}  // namespace kiru
