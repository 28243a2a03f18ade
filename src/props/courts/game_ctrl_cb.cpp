/*
 * Runs a set of buttons that ask for a ground by event. SetUp gathers the parts of each button
 * once, and a tap is matched to a button by its collider.
 */
#include "props/courts/game_ctrl_cb.h"

#include "engine/anim/animator.h"
#include "framework/util/extensions.h"

namespace kiru {
namespace {

constexpr std::string_view CLICK_ANIM_NAME = "bubble";
// The button of the ground that the court starts on.
constexpr size_t kLitAtFirst = 1;

}  // namespace

void GameCtrl_CB::SetUp() {
  for (const Ref<Node>& button : TrsKiru()->Children()) {
    triggers.push_back({button, Extensions::ParseInt(button->Name()),
                        button->GetInChildren<Collider>(Include::Inactive),
                        button->Require<Animator>("target"), button->Require("flare")});
  }
  // There must be at least two buttons, or at() throws.
  triggers.at(kLitAtFirst).flare->SetActive(true);
  KiruCustomDecoratorBase::SetUp();
}

void GameCtrl_CB::AddEvent() { ListenForTaps(&GameCtrl_CB::OnClickHandle); }

void GameCtrl_CB::OnClickHandle(const KiruGesture& gesture) {
  for (const TriggerItem& button : triggers) {
    const bool tapped = button.collider == gesture.FirstCollider;
    // Each tap sets every flare, so the old light goes out; a tap that matches no button leaves
    // all dark.
    button.flare->SetActive(tapped);
    if (!tapped) continue;
    button.animator->SetTrigger(CLICK_ANIM_NAME);
    Events().Dispatch<QTRGameEvent::VOLLEYBALL_PLAYGROUND_CHANGE>(button.game);
  }
}

}  // namespace kiru
