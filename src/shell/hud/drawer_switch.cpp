#include "shell/hud/drawer_switch.h"

#include "engine/assets/sprite.h"
#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_tweens.h"
#include "engine/ui/ui_rect.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/time/wait_handle.h"
#include "framework/util/while_alive.h"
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

// The steps of the slide. Each one that starts a tween waits in the next, odd or even, until the tween's end
// moves it on.
constexpr int kOpen = 0;
constexpr int kRaisingBar = 1;
constexpr int kShowRoles = 2;
constexpr int kRaisingRoles = 3;
constexpr int kOpened = 4;
constexpr int kClose = 5;
constexpr int kLoweringRoles = 6;
constexpr int kLowerBar = 7;
constexpr int kLoweringBar = 8;
constexpr int kClosed = 9;
constexpr int kIdle = 10;
constexpr int kForcedShut = -1;

// Each is named for what a tap on it does, so the first shows while the drawer is closed.
constexpr std::string_view SWITCH_ON_SPRITE = "ui/uikiruinteract/Ren_ban_3";
constexpr std::string_view SWITCH_OFF_SPRITE = "ui/uikiruinteract/Ren_b_1";

}  // namespace

DrawerSwitch::DrawerSwitch(Node& bar)
    : rts_b(bar.Require<UiRect>()),
      rts_roles(bar.Require<UiRect>("roles")),
      img_switch(bar.Require<Image>("btn_switch")) {}

void DrawerSwitch::BtnSwitchHandle() {
  if (ifBtnSwitchValid)
    SetSwitchState(switchState == ESwitchState::On ? ESwitchState::Off : ESwitchState::On);
}

// Ignored outright during a slide, or the record would say that an opening drawer is shut.
void DrawerSwitch::SetSwitchState(ESwitchState state) {
  if (ifSwitchAnimPlaying) return;
  ChangeSwitchState(state);
  switchState = state;
}

void DrawerSwitch::ChangeSwitchState(ESwitchState state) {
  if (ifSwitchAnimPlaying) return;
  switchBtnProcess = state == ESwitchState::Off ? kClose : kOpen;
  ++SwitchRolePanelCount;
  panelTweener.Kill();
  BtnSwitchRoutine.Stop();
  BtnSwitchRoutine = StartRoutine(*this, SwitchStateRoutine());
}

void DrawerSwitch::ForceRolePanelHide() {
  OnClosing.Raise();
  ifBtnSwitchValid = true;
  ifSwitchAnimPlaying = false;
  switchState = ESwitchState::Off;
  rts_roles->SetAnchoredY(ROLES_OFF_POS_Y);
  rts_roles->GetNode().SetActive(false);
  rts_b->SetAnchoredY(BTN_SWITCH_OFF_POS_Y);
  ShowPicture(SWITCH_ON_SPRITE);
  panelTweener.Kill();
  switchBtnProcess = kForcedShut;
  // Also takes down an interstitial that the closing waits for.
  BtnSwitchRoutine.Stop();
}

// One step a frame. The drawer opens in two moves, the bar and then the roles, and shuts in the reverse
// order.
Routine DrawerSwitch::SwitchStateRoutine() {
  while (true) {
    switch (switchBtnProcess) {
      case kOpen:
        ifSwitchAnimPlaying = true;
        if (IsInterstitialTurn()) co_await NextFrame{};
        switchBtnProcess = kRaisingBar;
        panelTweener =
            TweenAnchoredY(rts_b, BTN_SWITCH_ON_POS_Y, BG_TWEEN_DURATION).OnComplete(StepTo(kShowRoles));
        Events().Dispatch<EGameEvent::KIRUSCENE_MOVE_UP>();
        break;
      case kShowRoles:
        ShowPicture(SWITCH_OFF_SPRITE);
        OnShowingRoles.Raise();
        switchBtnProcess = kRaisingRoles;
        panelTweener =
            TweenAnchoredY(rts_roles, ROLES_ON_POS_Y, BG_TWEEN_DURATION).OnComplete(StepTo(kOpened));
        break;
      case kOpened:
        ifSwitchAnimPlaying = false;
        ResetWait();
        switchBtnProcess = kIdle;
        break;
      case kIdle:
        if (!ifValidAutoHide || !ifTimerAvaliable) {
          waitTimer = Time().RealNow();
        } else if (Time().RealNow() - waitTimer >= AUTO_HIDE_ROLE_DURATION) {
          switchState = ESwitchState::Off;
          switchBtnProcess = kClose;
        }
        break;
      case kClose:
        OnClosing.Raise();
        ifSwitchAnimPlaying = true;
        if (IsInterstitialTurn()) {
          Routine interstitial = Ads().ReqInterstitialAdRoutine();
          co_await interstitial;
        }
        switchBtnProcess = kLoweringRoles;
        panelTweener =
            TweenAnchoredY(rts_roles, ROLES_OFF_POS_Y, BG_TWEEN_DURATION).OnComplete(StepTo(kLowerBar));
        break;
      case kLowerBar:
        rts_roles->GetNode().SetActive(false);
        switchBtnProcess = kLoweringBar;
        panelTweener =
            TweenAnchoredY(rts_b, BTN_SWITCH_OFF_POS_Y, BG_TWEEN_DURATION).OnComplete(StepTo(kClosed));
        Events().Dispatch<EGameEvent::KIRUSCENE_MOVE_DOWN>();
        break;
      case kClosed:
        ShowPicture(SWITCH_ON_SPRITE);
        ifSwitchAnimPlaying = false;
        co_return;
      default:  // Waiting for a tween.
        break;
    }
    co_await NextFrame{};
  }
}

Action DrawerSwitch::StepTo(int step) {
  return WhileAlive(*this, [this, step] { switchBtnProcess = step; });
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
