/*
 * Plays a frame animation for each tapped button and places a posing unit on its spot. In the
 * frame, taps and the routine hand over through process: a tap in step 1 stores the button's name
 * and sets 2, and the routine triggers the animation, waits for its end and returns to 1. The
 * first showing starts the routine and decides whether the key is there.
 */
#include "unregistered/lawn/lawn_photograph.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "framework/audio/audio_module.h"
#include "interact/placers/kiru_placer_decorator_base.h"
#include "interact/scene_effects.h"
#include "unregistered/puzzle/puzzle_manager.h"

namespace kiru {
namespace {

constexpr SoundId kShutter{21003};
// The button whose animation uncovers the key.
constexpr std::string_view kKeyButton = "r";

}  // namespace

void LawnPhotographFrame_CB::SetUp() {
  amtFrame = TrsKiru()->Require<Animator>();
  trsLabel = TrsKiru()->Require("label");
  colKey = TrsKiru()->Require<Collider>("target/r/key");
  for (const Ref<Node>& button : trsLabel->Children())
    BtnDict.emplace_back(button->Require<Collider>(), button->Name());
  KiruCustomDecoratorBase::SetUp();
}

void LawnPhotographFrame_CB::AddEvent() {
  ListenForTaps(&LawnPhotographFrame_CB::OnClickHandle);
  ListenForFirstShowing(&LawnPhotographFrame_CB::OnSceneLoadedHandle);
}

bool LawnPhotographFrame_CB::KeyShown() const { return colKey->GetNode().IsActive(); }

void LawnPhotographFrame_CB::OnSceneLoadedHandle() {
  // A later showing must not bring back a key already collected in this run, nor start a second
  // routine.
  if (ifInit) return;
  // Only a store that says the key is still there shows it.
  colKey->GetNode().SetActive(Puzzle::IsUndone(Puzzle::EPuzzleEvent::LAWN_PHOTOGRAPH_FRAME_KEY));
  process = 0;
  AnimRoutine = StartRoutine(*this, FrameRoutine());
  ifInit = true;
}

void LawnPhotographFrame_CB::OnClickHandle(KiruGesture& gesture) {
  // While an animation is pending or playing every tap is dropped, on the key too, so curBtnName
  // stays the name the routine is waiting for.
  if (process != 1 || !gesture.FirstCollider) return;
  const auto button =
      std::ranges::find(BtnDict, gesture.FirstCollider, &std::pair<Ref<Collider>, std::string>::first);
  if (button != BtnDict.end()) {
    curBtnName = button->second;
    process = 2;
  } else if (gesture.FirstCollider == colKey) {
    // Collected for the run; nothing is stored.
    colKey->GetNode().SetActive(false);
  }
}

Routine LawnPhotographFrame_CB::FrameRoutine() {
  while (true) {
    if (process == 0) {
      process = 1;
    } else if (process == 2) {
      Audio().PlaySound(kShutter);
      amtFrame->SetTrigger(curBtnName);
      process = 3;
    } else if (process == 3 && amtFrame->HasFinished(curBtnName)) {
      if (curBtnName == kKeyButton && KeyShown()) Effects().PlayFlareEffAtPos(colKey->GetNode().Position());
      process = 1;
    }
    co_await NextFrame{};
  }
}

void KiruHolderLawnPhotographArea::SetPointTypeHolderPlacerPos(Placer& placer, Node& holdRoot) {
  // Moves the whole unit by the gap between its drop root and the spot. With the drop root at (2,
  // 1), the unit at (2, 3) and the spot at (5, 1), the unit goes to (5, 3).
  const Vec3 dropToPoint = holdRoot.Position() - placer.TrsDropRoot()->Position();
  placer.TrsKiru()->SetPosition(placer.TrsKiru()->Position() + dropToPoint);
}

}  // namespace kiru
