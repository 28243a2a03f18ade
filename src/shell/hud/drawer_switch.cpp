#include "shell/hud/drawer_switch.h"

#include "engine/assets/sprite.h"
#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_tweens.h"
#include "engine/ui/ui_rect.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/time/wait_handle.h"
#include "services/ads/ads_module.h"

namespace kiru {
namespace {

constexpr float BTN_SWITCH_ON_POS_Y = 141;
constexpr float BTN_SWITCH_OFF_POS_Y = 0;
constexpr float ROLES_ON_POS_Y = -141;
constexpr float ROLES_OFF_POS_Y = -282;
constexpr float BG_TWEEN_DURATION = 0.2f;
constexpr float AUTO_HIDE_ROLE_DURATION = 10;  // Real seconds.
constexpr int kSlidesPerInterstitial = 4;

// Each is named for what a tap on it does, so the first shows while the drawer is closed.
constexpr std::string_view SWITCH_ON_SPRITE = "ui/uikiruinteract/Ren_ban_3";
constexpr std::string_view SWITCH_OFF_SPRITE = "ui/uikiruinteract/Ren_b_1";

}  // namespace

DrawerSwitch::DrawerSwitch(Node& bar)
    : rts_b(bar.Require<UiRect>()),
      rts_roles(bar.Require<UiRect>("roles")),
      img_switch(bar.Require<Image>("btn_switch")) {}

void DrawerSwitch::BtnSwitchHandle() {
  if (!ifBtnSwitchValid) return;
  ChangeSwitchState(switchState == ESwitchState::On ? ESwitchState::Off : ESwitchState::On);
}

void DrawerSwitch::ChangeSwitchState(ESwitchState state) {
  if (ifSwitchAnimPlaying) return;
  ++SwitchRolePanelCount;
  BtnSwitchRoutine.Stop();
  BtnSwitchRoutine = StartRoutine(*this, state == ESwitchState::Off ? CloseRoutine() : OpenRoutine());
}

void DrawerSwitch::ForceRolePanelHide() {
  OnClosing.Raise();
  BtnSwitchRoutine.Stop();
  panelTweener.Kill();
  switchState = ESwitchState::Off;
  ifBtnSwitchValid = true;
  ifSwitchAnimPlaying = false;
  rts_roles->SetAnchoredY(ROLES_OFF_POS_Y);
  rts_roles->GetNode().SetActive(false);
  rts_b->SetAnchoredY(BTN_SWITCH_OFF_POS_Y);
  ShowPicture(SWITCH_ON_SPRITE);
}

Routine DrawerSwitch::OpenRoutine() {
  switchState = ESwitchState::On;
  ifSwitchAnimPlaying = true;
  if (IsInterstitialTurn()) co_await NextFrame{};

  panelTweener = TweenAnchoredY(rts_b, BTN_SWITCH_ON_POS_Y, BG_TWEEN_DURATION);
  Events().Dispatch<EGameEvent::KIRUSCENE_MOVE_UP>();
  while (panelTweener) co_await NextFrame{};

  ShowPicture(SWITCH_OFF_SPRITE);
  rts_roles->GetNode().SetActive(true);
  panelTweener = TweenAnchoredY(rts_roles, ROLES_ON_POS_Y, BG_TWEEN_DURATION);
  while (panelTweener) co_await NextFrame{};
  ifSwitchAnimPlaying = false;

  Routine idle = IdleRoutine();
  co_await idle;
  Routine close = CloseRoutine();
  co_await close;
}

// Ends when the countdown runs out.
Routine DrawerSwitch::IdleRoutine() {
  ResetWait();
  while (Time().RealNow() - waitTimer < AUTO_HIDE_ROLE_DURATION) {
    co_await NextFrame{};
    if (!ifValidAutoHide || !ifTimerAvaliable) waitTimer = Time().RealNow();
  }
}

Routine DrawerSwitch::CloseRoutine() {
  OnClosing.Raise();
  switchState = ESwitchState::Off;
  ifSwitchAnimPlaying = true;
  if (IsInterstitialTurn()) {
    Routine interstitial = Ads().ReqInterstitialAdRoutine();
    co_await interstitial;
  }

  panelTweener = TweenAnchoredY(rts_roles, ROLES_OFF_POS_Y, BG_TWEEN_DURATION);
  while (panelTweener) co_await NextFrame{};

  rts_roles->GetNode().SetActive(false);
  panelTweener = TweenAnchoredY(rts_b, BTN_SWITCH_OFF_POS_Y, BG_TWEEN_DURATION);
  Events().Dispatch<EGameEvent::KIRUSCENE_MOVE_DOWN>();
  while (panelTweener) co_await NextFrame{};

  ShowPicture(SWITCH_ON_SPRITE);
  ifSwitchAnimPlaying = false;
}

void DrawerSwitch::InterruptWait() {
  ifTimerAvaliable = false;
  WaitHandle::StartAfterFrames(*this, 1, [this] { ResetWait(); });
}

void DrawerSwitch::ResetWait() {
  waitTimer = Time().RealNow();
  ifTimerAvaliable = true;
}

void DrawerSwitch::ShowPicture(std::string_view path) {
  img_switch->SetSpriteAtNativeSize(Assets().Require<Sprite>(path));
}

bool DrawerSwitch::IsInterstitialTurn() const { return SwitchRolePanelCount % kSlidesPerInterstitial == 0; }

}  // namespace kiru
