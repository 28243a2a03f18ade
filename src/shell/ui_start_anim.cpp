/*
 * Plays the story's five pages in order in one routine, then calls the finish action. Closing the
 * panel stops the routine, so a story cut short does not call it.
 */
#include "shell/ui_start_anim.h"

#include "engine/anim/animator.h"
#include "engine/anim/armature.h"
#include "engine/scene/node.h"
#include "framework/audio/audio_module.h"

namespace kiru {
namespace {

constexpr SoundId kStoryMusic{11010};
constexpr std::array<std::string_view, 5> Animations{"p1", "p2", "p3", "p4", "p5"};
constexpr std::string_view HD_ANIM_NAME = "hd";  // The flourish.
constexpr Seconds DBWait{1.2f};

}  // namespace

void UIStartAnim::OnInit() {
  // The order found is the page order: animators[0] plays "p1" and dbanims[0] is its flourish.
  // Inactive nodes are included so that a hidden page does not shift the rest.
  animators = GetNode().GetAllInChildren<Animator>(Include::Inactive);
  dbanims = GetNode().GetAllInChildren<Armature>(Include::Inactive);
  for (const Ref<Armature>& armature : dbanims) armature->GoToAndStop(HD_ANIM_NAME);
}

void UIStartAnim::OnShow(const PanelArgs& args) {
  UIBase::OnShow(args);
  if (const DStartAnim* data = args.Get<DStartAnim>()) {
    WinData = *data;
    // The routine keeps its own copy: the action replaces this panel.
    WinRoutine = StartRoutine(*this, AnimRoutine(WinData.FinishHandle));
  }
}

void UIStartAnim::OnClose() {
  UIBase::OnClose();
  WinRoutine.Stop();
}

Routine UIStartAnim::AnimRoutine(Action finishHandle) {
  Audio().PlayBgm(kStoryMusic);
  for (curAnimInd = 0; curAnimInd < Animations.size(); ++curAnimInd) {
    const size_t page = curAnimInd;
    // The checked at() fails here if there are fewer animators than pages, which makes the plain
    // indexing below valid.
    animators.at(page)->Play(Animations[page]);
    while (!animators[page]->HasFinished(Animations[page])) co_await NextFrame{};
    if (page > 0) animators[page - 1]->GetNode().SetActive(false);  // It is covered by now.
    dbanims.at(page)->Play(HD_ANIM_NAME, 1);
    // A fixed wait, not tied to the flourish's end. It follows the last page too, before the
    // finish action.
    co_await DBWait;
    co_await NextFrame{};
  }
  if (finishHandle) finishHandle();
}

}  // namespace kiru
