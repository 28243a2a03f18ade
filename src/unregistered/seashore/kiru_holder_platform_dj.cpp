/*
 * Moves the desk through its animation states and keeps the diamond's visibility in step with
 * them. The first load of its scene puts it in idle; the solved-grid event is accepted only from
 * there, switches to show and starts a routine that waits for the animation before the flare.
 * State, trigger and diamond change together in ChangeAnimState.
 */
#include "unregistered/seashore/kiru_holder_platform_dj.h"

#include "engine/anim/animator.h"
#include "framework/audio/audio_module.h"
#include "interact/scene_effects.h"
#include "interact/touch_router.h"
#include "unregistered/puzzle/puzzle_manager.h"

namespace kiru {
namespace {

using DJ = KiruHolderPlatformDJ;

std::string_view TriggerOf(DJ::EAnimState state) {
  switch (state) {
    case DJ::EAnimState::idle:
      return "idle";
    case DJ::EAnimState::show:
      return "show";
    case DJ::EAnimState::shown:
      return "shown";
    case DJ::EAnimState::Invalid:
      break;
  }
  return {};
}

}  // namespace

void DJ::InitNode() { FindDropNodes(*TrsKiru()->Require("main")); }

void DJ::Init() {
  KiruHolderAreaDropper::Init();
  colDiamond = TrsKiru()->Require<Collider>("main/diamond");
  amtMain = TrsKiru()->Require<Animator>("main");
}

void DJ::AddEvent() {
  KiruHolderAreaDropper::AddEvent();
  Touches().ClickEvent.Add(this, &DJ::OnClickHandle);
  Events().AddEventListener<EGameEvent::ON_SCENE_LOAD_FINISH>(this, &DJ::OnSceneLoadedHandle);
  Events().AddEventListener<TLXGameEvent::PLATFORM_GRID_RES_RIGHT>(this, &DJ::GridResRightHandle);
}

bool DJ::CanBeSelected(const UnitHit& hit, const UnitHits&) const {
  return hit.hit.collider && hit.hit.collider == colDiamond;
}

void DJ::SetAnimState(EAnimState state) {
  if (state == EAnimState::Invalid || state == animState) return;
  ChangeAnimState(state);
}

void DJ::ChangeAnimState(EAnimState state) {
  animState = state;
  amtMain->SetTrigger(TriggerOf(state));
  colDiamond->GetNode().SetActive(!ifDiamondCollected && state != EAnimState::idle);
}

void DJ::OnSceneLoadedHandle(int sceneId) {
  if (ifInit || !IsInScene(sceneId)) return;
  ifInit = true;
  // Read before the change of state below, because ChangeAnimState decides from this flag whether
  // the diamond may show.
  ifDiamondCollected = Puzzle::IsDone(Puzzle::EPuzzleEvent::RED_DIAMOND_COLLECTED);
  colDiamond->GetNode().SetActive(!ifDiamondCollected);
  if (animState != EAnimState::idle) ChangeAnimState(EAnimState::idle);
}

// Solved again, or before the desk was first shown: nothing.
void DJ::GridResRightHandle() {
  if (animState != EAnimState::idle) return;
  ChangeAnimState(EAnimState::show);
  Audio().PlaySound(SoundId{kRevealSound});
  // The handle is kept so that Dispose can end the wait and IsRevealing can report it.
  DiamondRoutine = StartRoutine(*this, MoveRoutine());
}

// Asks the animator once a frame whether "show" is over, and only then plays the flare, unless the
// diamond was already collected at scene load.
Routine DJ::MoveRoutine() {
  while (!amtMain->HasFinished(TriggerOf(EAnimState::show))) co_await NextFrame{};
  if (!ifDiamondCollected) Effects().PlayFlareEffAtPos(colDiamond->GetNode().Position());
}

void DJ::OnClickHandle(KiruGesture& gesture) {
  if (!IsFirstHit(gesture) || gesture.FirstCollider != colDiamond || animState == EAnimState::idle) return;
  colDiamond->GetNode().SetActive(false);
}

void DJ::Dispose() {
  // The routine uses the animator and the diamond when it resumes, so it is stopped before the
  // base class is disposed.
  DiamondRoutine.Stop();
  KiruHolderAreaDropper::Dispose();
}

}  // namespace kiru
