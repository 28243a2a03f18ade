/*
 * Runs the whole transition in one coroutine that OnShow starts: the mask fades in, the caller's
 * action runs, the icon plays if asked for, the mask fades out and the panel closes itself.
 */
#include "minigames/hub/ui_mini_game_loading.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "framework/panels/gui_module.h"
#include "minigames/frame/game_pictures.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/frame/play_through.h"

namespace kiru {
namespace {

constexpr std::string_view FADEIN_ANIM_NAME = "fadein";
constexpr std::string_view FADEOUT_ANIM_NAME = "fadeout";
constexpr std::string_view SHOW_ANIM_NAME = "show";

}  // namespace

void UIMiniGameLoading::OnShow(const PanelArgs& args) {
  UIBase::OnShow(args);
  const DMiniGameLoading* data = args.Get<DMiniGameLoading>();
  // Showing the panel again during a transition starts no second one, and the new data's action
  // does not run.
  if (data && !WinRoutine) WinRoutine = StartRoutine(*this, AnimRoutine(*data));
}

void UIMiniGameLoading::OnClose() {
  UIBase::OnClose();
  WinRoutine.Stop();
}

// The data is taken by value, since the coroutine goes on after OnShow has returned.
Routine UIMiniGameLoading::AnimRoutine(DMiniGameLoading data) {
  GetNode()
      .Require<Image>("center/game")
      ->SetSpriteAtNativeSize(TransitionPicture(MiniGameRow(data.miniGameId)));
  const Ref<Animator> amt_mask = GetNode().Require<Animator>("mask");
  Routine cover = PlayThrough(amt_mask, FADEIN_ANIM_NAME);
  co_await cover;

  // StartMiniGame opens the intro card here, so it is already in place when the mask lifts.
  if (data.middleLoadHandle) data.middleLoadHandle();
  if (data.type == DMiniGameLoading::kWithIcon) {
    Routine icon = PlayThrough(GetNode().Require<Animator>(), SHOW_ANIM_NAME);
    co_await icon;
  }

  Routine uncover = PlayThrough(amt_mask, FADEOUT_ANIM_NAME);
  co_await uncover;
  Gui().ClosePanel(WindowID(), EUIpanelCloseType::Dispose);
}

}  // namespace kiru
