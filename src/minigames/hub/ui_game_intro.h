#pragma once

#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "framework/panels/ui_base.h"
#include "services/ads/interstitial_request.h"

namespace kiru {

class Armature;

struct DGameIntro {
  static constexpr UIPanelID kPanelId = UIPanelID::GameIntro;
  int miniGameId = 0;
  // Enters the game, behind the card.
  Action middleLoadHandle;
};

// The card that shows a game's name and gesture for three seconds, and then fades into the game.
class UIGameIntro final : public UIBase {
 public:
  void OnInit() override;
  void OnShow(const PanelArgs& args) override;
  void OnClose() override;

 private:
  Routine DBAnimRoutine(Ref<Armature> preview, std::vector<std::string> animations);
  Routine WinCtrlRoutine(Action enter);
  void BtnBackHandle();
  void FadeThrough(Action behindCover);
  Routine CloseCtrlRoutine(Action behindCover);

  Ref<Node> main, go_mask, go_masked;
  RoutineHandle WinRoutine, CtrlRoutine, CloseRoutine;
  InterstitialRequest adRoutine;
  Action returnToVenue_;
};

}  // namespace kiru
