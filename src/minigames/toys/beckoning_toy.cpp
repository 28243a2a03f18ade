/*
 * Drives a toy that beckons on a timer and leads elsewhere when tapped. CtrlRoutine handles the
 * animations independently of taps. A tap goes through OnClickHandle to an interstitial request,
 * whose callback calls the subclass's Enter, and StateReset cancels a request still pending.
 */
#include "minigames/toys/beckoning_toy.h"

#include "engine/anim/armature.h"
#include "engine/core/random.h"
#include "interact/kiru_interact_manager.h"
#include "minigames/frame/mini_game_manager.h"
#include "shell/hud/ui_kiru_interact.h"

namespace kiru {
namespace {

constexpr const char* HD_ANIM_NAME = "hd";    // huodong: idling
constexpr const char* HD1_ANIM_NAME = "hd1";  // calling for attention
constexpr float kChangeWaitSeconds = 5;
// Keeps the toys of one venue out of step.
constexpr float kLeastHeadStart = 2;
constexpr float kMostHeadStart = 4;

}  // namespace

bool MayLeadOut(const IKiruUnit& toy) {
  const Ref<UIKiruInteract> hud = UIKiruInteract::Find();
  // The scene is tested for null first, so that a toy without one cannot match an absent current
  // scene.
  return toy.UnitInScene() && toy.UnitInScene() == Interact().CurScene() && hud &&
         hud->GetNode().IsActive() && !MiniGameManager::Instance().IsBusy();
}

void BeckoningToy::SetUp() {
  KiruCustomDecoratorBase::SetUp();
  dbAnim = RequireInView<Armature>();
  StartRoutine(*this, CtrlRoutine());
}

Routine BeckoningToy::CtrlRoutine() {
  dbAnim->Play(HD_ANIM_NAME);
  // Together with the first wait in the loop, the first call for attention comes 7 to 9 seconds
  // after set-up.
  co_await RealSeconds{Random().Range(kLeastHeadStart, kMostHeadStart)};
  while (true) {
    co_await Seconds{kChangeWaitSeconds};
    dbAnim->Play(HD1_ANIM_NAME, 1);
    while (dbAnim->IsPlaying()) co_await NextFrame{};
    dbAnim->Play(HD_ANIM_NAME);
  }
}

void BeckoningToy::OnClickHandle() {
  if (!CanEnter() || !MayLeadOut(*this)) return;
  adRoutine.Start(*this, [this] {
    // Asked again because the child may have left, or another game begun, while the interstitial
    // was pending.
    if (CanEnter() && MayLeadOut(*this)) Enter();
  });
}

void BeckoningToy::StateReset() {
  adRoutine.Stop();
  KiruCustomDecoratorBase::StateReset();
}

}  // namespace kiru
