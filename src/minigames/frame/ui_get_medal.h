#pragma once

#include "engine/anim/tween.h"
#include "engine/core/routine.h"
#include "framework/panels/ui_base.h"

namespace kiru {

class SpriteRenderer;
struct miniGameItem;

struct DMedalData {
  static constexpr UIPanelID kPanelId = UIPanelID::Medal;
  int gameId = 0;
  int gameMedal = 0;  // 0 gold, 1 silver, 2 bronze.
  Ref<Node> target;   // Where it flies to.
  // Runs once the panel has closed itself; never when it is closed from outside.
  Action finishHandle;
};

// Shows one medal, then flies it into the button that opens the hub.
class UIGetMedal final : public UIBase {
 public:
  void OnInit() override;
  void OnShow(const PanelArgs& args) override;
  void OnClose() override;

 private:
  Routine WinRoutine();

  // The medal on show, and its game's row.
  DMedalData WinData;
  const miniGameItem* MinigameCfg = nullptr;
  Ref<Node> target;
  Ref<SpriteRenderer> spMedal;
  RoutineHandle CtrlRoutine;
  Sequence flyTweener;
};

}  // namespace kiru
