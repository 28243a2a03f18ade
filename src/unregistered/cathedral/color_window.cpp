/*
 * Runs the letter puzzle of the glass buttons. A tap stores the touched collider and moves process
 * from 1 to 2; the routine then finds the button, adds its letter to sbInput, waits for the press
 * to show and compares the input with the answer. A wrong letter clears the input, a right but
 * partial one goes back to waiting, and the full word opens the window and ends the routine. The
 * window's state outlives a visit, so later showings only restore its look.
 */
#include "unregistered/cathedral/color_window.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/audio_module.h"
#include "interact/scene_effects.h"
#include "unregistered/puzzle/puzzle_manager.h"

namespace kiru {
namespace {

// The letters in the order they must be tapped. Each is compared with the name of a button's node,
// so renaming a node changes the puzzle.
constexpr std::string_view MATCH_RESULT = "rgpyb";
constexpr const char* IDLE_ANIM_NAME = "idle";
constexpr const char* MOVE_ANIM_NAME = "move";
constexpr const char* UPPER_ANIM_NAME = "upper";
constexpr const char* CLICK_ANIM_NAME = "click";
// How far into its pressed look a button must be before the next letter counts.
constexpr float CLICK_VALID_THRESHOULD = 0.5f;
constexpr SoundId kButton{20009};
constexpr SoundId kOpens{20010};

}  // namespace

// --- A button

CathedralTopColorWindow_CB::WindowBtnItem::WindowBtnItem(Ref<Node> root)
    : Root(root),
      spWindow(root->Require<SpriteRenderer>()),
      colWindow(root->Require<Collider>()),
      amtWindow(root->Require<Animator>()),
      MATCH_LETTER(root->Name()) {}

void CathedralTopColorWindow_CB::WindowBtnItem::SetUp() {
  Events().AddEventListener<TLXGameEvent::UPDATE_SINGLE_WIN_STATE_BY_GLASS_STATE>(
      this, [this](EColorWinType state) {
        colWindow->SetEnabled(state == EColorWinType::Invalid || state == EColorWinType::Close);
      });
  amtWindow->SetTrigger(IDLE_ANIM_NAME);
}

Routine CathedralTopColorWindow_CB::WindowBtnItem::WindowClickRoutine() {
  amtWindow->SetTrigger(CLICK_ANIM_NAME);
  Audio().PlaySound(kButton);
  co_await NextFrame{};  // The trigger is taken at the animator's next step.
  // The state's name is checked as well as the time, because until the animator has entered the
  // click state the time belongs to the state before it.
  while (amtWindow->StateName() != CLICK_ANIM_NAME || amtWindow->NormalizedTime() < CLICK_VALID_THRESHOULD)
    co_await NextFrame{};
}

// --- The window

void CathedralTopColorWindow_CB::SetUp() {
  trsMain = TrsKiru()->Require("main");
  trsBtns = trsMain->Require("btns");
  amtRoot = TrsKiru()->Require<Animator>();
  colKeycard = TrsKiru()->Require<Collider>("keycard");
  for (const Ref<Node>& button : trsBtns->Children()) Windows.push_back(Create<WindowBtnItem>(button));
  KiruCustomDecoratorBase::SetUp();
}

void CathedralTopColorWindow_CB::AddEvent() {
  ListenForTaps(&CathedralTopColorWindow_CB::OnClickHandle);
  ListenForEveryShowing(&CathedralTopColorWindow_CB::OnSceneLoadedHandle);
}

void CathedralTopColorWindow_CB::OnSceneLoadedHandle() {
  if (ifInit) {
    // A later visit keeps the window, and an untaken keycard, as they were.
    if (winState == EColorWinType::Openning) {
      // The venue was left during the opening: count the window as opened and stop the routine
      // that was waiting for the move to end.
      winState = EColorWinType::Opened;
      ColorWindowRoutine.Stop();
    }
    amtRoot->SetTrigger(winState == EColorWinType::Close ? IDLE_ANIM_NAME : UPPER_ANIM_NAME);
    return;
  }
  winState = EColorWinType::Close;
  colKeycard->GetNode().SetActive(false);
  amtRoot->SetTrigger(IDLE_ANIM_NAME);
  Events().Dispatch<TLXGameEvent::UPDATE_SINGLE_WIN_STATE_BY_GLASS_STATE>(winState);
  process = 0;
  ColorWindowRoutine = StartRoutine(*this, AnimRoutine());
  ifInit = true;
}

void CathedralTopColorWindow_CB::OnClickHandle(const KiruGesture& gesture) {
  triggerCollider = gesture.RaycastRes.front().hit.collider;
  // Checked before process, so the keycard can be taken while the window is still moving and after
  // the routine has ended.
  if (triggerCollider && triggerCollider == colKeycard) {
    colKeycard->GetNode().SetActive(false);
  } else if (process == 1) {
    // Only a tap made while the routine waits in 1 is passed on; during a press, a comparison or
    // the opening it has no effect on the input.
    process = 2;
  }
}

// The buttons go with the window, and hear no more of the glass.
void CathedralTopColorWindow_CB::Dispose() {
  KiruCustomDecoratorBase::Dispose();
  Windows.clear();
  sbInput.clear();
}

Ref<CathedralTopColorWindow_CB::WindowBtnItem> CathedralTopColorWindow_CB::ButtonOf(
    const Ref<Collider>& collider) const {
  for (const Owned<WindowBtnItem>& button : Windows) {
    // An empty collider matches no button, so a tap without one ends as a tap beside the buttons.
    if (collider && button->colWindow == collider) return button;
  }
  return {};
}

Routine CathedralTopColorWindow_CB::AnimRoutine() {
  for (;;) {
    switch (process) {
      case 0:
        sbInput.clear();
        // An opened window needs no more input, so the routine ends before it would wait for taps.
        if (winState == EColorWinType::Opened) co_return;
        process = 1;
        break;
      case 2: {
        const Ref<WindowBtnItem> button = ButtonOf(triggerCollider);
        if (!button) {
          // Neither a button nor the keycard: the tap counts for nothing.
          process = 1;
          break;
        }
        sbInput += button->MATCH_LETTER;
        Routine click = button->WindowClickRoutine();
        co_await click;
        process = 3;
        break;
      }
      case 3:
        // The input must be a prefix of the answer: "rg" goes on, while "rb" is cleared. The wrong
        // letter is not kept as a new start, so after "rgr" the player has to tap "r" again.
        if (!MATCH_RESULT.starts_with(sbInput)) {
          Log("错了，重新点击");
          sbInput.clear();
          process = 1;
        } else if (sbInput == MATCH_RESULT) {
          Log("成功");
          process = 4;
        } else {
          Log("正确， 继续点击");
          process = 1;
        }
        break;
      case 4: {
        winState = EColorWinType::Openning;
        // The keycard and its flare appear only if the puzzle does not yet count it as taken.
        const bool keycardThere = Puzzle::IsUndone(Puzzle::EPuzzleEvent::CATHEDRAL_COLORWINDOW_KEYCARD);
        colKeycard->GetNode().SetActive(keycardThere);
        if (keycardThere) Effects().PlayFlareEffAtPos(colKeycard->GetNode().Position());
        amtRoot->SetTrigger(MOVE_ANIM_NAME);
        Audio().PlaySound(kOpens);
        process = 5;
        break;
      }
      case 5:
        if (amtRoot->HasFinished(MOVE_ANIM_NAME)) {
          winState = EColorWinType::Opened;
          // process stays at 5 once the routine is gone, so further taps on the buttons do
          // nothing.
          co_return;
        }
        break;
      default:
        break;
    }
    co_await NextFrame{};
  }
}

}  // namespace kiru
