#pragma once

#include "engine/core/routine.h"
#include "framework/panels/ui_base.h"

namespace kiru {

struct DMiniGameLoading {
  static constexpr UIPanelID kPanelId = UIPanelID::MiniGameLoading;
  static constexpr int kWithIcon = 0;

  int type = kWithIcon;  // Any other leaves out the icon's animation.
  int miniGameId = 0;
  // Runs while the screen is covered.
  Action middleLoadHandle;
};

// The transition into a game: it covers the screen, shows the game's icon, uncovers, and closes itself.
class UIMiniGameLoading final : public UIBase {
 public:
  void OnShow(const PanelArgs& args) override;
  void OnClose() override;

 private:
  Routine AnimRoutine(DMiniGameLoading data);

  RoutineHandle WinRoutine;
};

}  // namespace kiru
