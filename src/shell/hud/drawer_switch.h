#pragma once

#include "engine/anim/tween.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"

namespace kiru {

class Image;
class UiRect;

enum class ESwitchState { Invalid = 0, On = 1, Off = 2 };

// Slides the role drawer open and shut, and shuts it when it has been left alone for a while.
class DrawerSwitch : public Object {
 public:
  // `bar` is the HUD's node "b".
  explicit DrawerSwitch(Node& bar);

  // Where the drawer is, or is sliding to. Invalid, before the first use, is closed.
  ESwitchState State() const { return switchState; }
  bool IfSwitchAnimPlaying() const { return ifSwitchAnimPlaying; }

  // Both are ignored during a slide.
  void BtnSwitchHandle();
  void ChangeSwitchState(ESwitchState state);
  // Shuts it at once, whatever it was doing.
  void ForceRolePanelHide();

  // The countdown to shutting itself: restart it after this frame, hold it, restart it now.
  void InterruptWait();
  void InterruptComplete() { ifTimerAvaliable = false; }
  void ResetWait();

  // Raised at the start of every closing, however it came about.
  Signal<> OnClosing;
  bool ifBtnSwitchValid = true;
  bool ifValidAutoHide = true;

 private:
  Routine OpenRoutine();
  Routine IdleRoutine();
  Routine CloseRoutine();
  void ShowPicture(std::string_view path);
  bool IsInterstitialTurn() const;

  Ref<UiRect> rts_b;
  Ref<UiRect> rts_roles;
  Ref<Image> img_switch;

  ESwitchState switchState = ESwitchState::Invalid;
  int SwitchRolePanelCount = 0;
  bool ifSwitchAnimPlaying = false;
  bool ifTimerAvaliable = false;
  float waitTimer = 0;  // The real time at which the countdown began.
  Tween panelTweener;
  RoutineHandle BtnSwitchRoutine;
};

}  // namespace kiru
