#include "minigames/hub/start_mini_game.h"

#include "framework/events/game_event_dispatcher.h"
#include "framework/panels/gui_module.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/hub/ui_game_intro.h"
#include "minigames/hub/ui_mini_game_loading.h"

namespace kiru {
namespace {

void ShowIntro(int id) {
  Events().Dispatch<EGameEvent::FORCE_TO_HIDE_ROLE_PANEL>();
  Gui().ShowPanel(DGameIntro{id, [id] { MiniGameManager::Instance().LoadMiniGame(id); }});
}

}  // namespace

void StartMiniGame(int id) {
  // Two fingers on two toys, or a toy and the hub, ask twice.
  if (MiniGameManager::Instance().IsBusy()) return;
  Gui().ShowPanel(DMiniGameLoading{.miniGameId = id, .middleLoadHandle = [id] { ShowIntro(id); }});
}

}  // namespace kiru
