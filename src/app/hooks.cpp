/*
 * Fills the start-up hooks with a call that loads the mini-game data and with those of the
 * services.
 */
#include "app/hooks.h"

#include "framework/app/app_hooks.h"
#include "minigames/frame/mini_game_manager.h"
#include "services/service_hooks.h"

namespace kiru {

void ConnectHooks(AppHooks& hooks) {
  // Mini-games
  hooks.loadMinigameData = [] { MiniGameManager::Instance().LoadMinigameData(); };

  // Services
  ConnectServiceHooks(hooks);
}

}  // namespace kiru
