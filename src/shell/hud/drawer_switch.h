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

  // Each is ignored during a slide. A tap turns the drawer the other way; the setter sends it one way.
  void BtnSwitchHandle();
  void SetSwitchState(ESwitchState state);
  // Starts the slide, and counts it, but leaves the record to its callers.
  void ChangeSwitchState(ESwitchState state);
  // Shuts it at once, whatever it was doing.
  void ForceRolePanelHide();

  // The countdown to shutting itself: restart it after this frame, hold it, restart it now.
  void InterruptWait();
  void InterruptComplete() { ifTimerAvaliable = false; }
  void ResetWait();

  // Raised as the roles are about to rise into view.
  Signal<> OnShowingRoles;
  // Raised at the start of every closing, however it came about.
  Signal<> OnClosing;
  bool ifBtnSwitchValid = true;
  bool ifValidAutoHide = true;

 private:
  Routine SwitchStateRoutine();
  // For a tween's end: the routine goes on with that step.
  Action StepTo(int step);
  void ShowPicture(std::string_view path);
  bool IsInterstitialTurn() const;

  Ref<UiRect> rts_b;
  Ref<UiRect> rts_roles;
  Ref<Image> img_switch;

  ESwitchState switchState = ESwitchState::Invalid;
  int switchBtnProcess = 0;  // The slide's step; -1 once a forced closing has ended it.
  int SwitchRolePanelCount = 0;
  bool ifSwitchAnimPlaying = false;
  bool ifTimerAvaliable = false;
  float waitTimer = 0;  // The real time at which the countdown began.
  Tween panelTweener;
  RoutineHandle BtnSwitchRoutine;
};

}  // namespace kiru
