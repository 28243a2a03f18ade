/*
 * Runs one medal's showing as a single routine: OnShow keeps the data and the game's row, then
 * WinRoutine sets the picture, waits two seconds, flies and shrinks the medal for one, closes the
 * panel and runs the finish action. OnClose stops both the routine and its tween, so a panel
 * closed early leaves neither running.
 */
#include "minigames/frame/ui_get_medal.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "framework/audio/audio_module.h"
#include "framework/panels/gui_module.h"
#include "minigames/frame/game_pictures.h"
#include "minigames/frame/mini_game_manager.h"

namespace kiru {
namespace {

constexpr Seconds WaitDelay{2};
constexpr float FLY_DURATION = 1;
constexpr float TARGET_SCALE = 0.3f;
constexpr SoundId kFly{11018};

}  // namespace

void UIGetMedal::OnInit() {
  target = GetNode().Require("target");
  spMedal = target->Require<SpriteRenderer>("medal");
}

void UIGetMedal::OnShow(const PanelArgs& args) {
  UIBase::OnShow(args);
  const DMedalData* data = args.Get<DMedalData>();
  if (!data) return;
  WinData = *data;
  MinigameCfg = &MiniGameRow(WinData.gameId);
  CtrlRoutine = StartRoutine(*this, WinRoutine());
}

void UIGetMedal::OnClose() {
  UIBase::OnClose();
  CtrlRoutine.Stop();
  flyTweener.Kill();
}

Routine UIGetMedal::WinRoutine() {
  // The panel may be closed and disposed by its own finish action, so the routine keeps its own copy.
  const DMedalData data = WinData;
  spMedal->SetSprite(MedalPicture(*MinigameCfg, data.gameMedal));
  co_await WaitDelay;

  // Without a target from the caller the goal is the node's own place, so the medal just shrinks
  // where it stands.
  const Vec3 goal = (data.target ? data.target : target)->Position();
  flyTweener = TweenSequence(this)
                   .Append(TweenPosition(target, goal, FLY_DURATION).SetEase(Ease::OutQuad))
                   .Insert(0, TweenScale(target, TARGET_SCALE, FLY_DURATION).SetEase(Ease::OutCubic));
  Audio().PlaySound(kFly);
  while (flyTweener) co_await NextFrame{};

  Gui().ClosePanel(WindowID(), EUIpanelCloseType::Dispose);
  if (data.finishHandle) data.finishHandle();
}

}  // namespace kiru
