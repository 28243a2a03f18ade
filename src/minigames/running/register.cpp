/*
 * Enters the running game's two component classes in the component registry, under the names given
 * here as strings.
 */
#include "engine/scene/component_registry.h"
#include "minigames/games.h"
#include "minigames/running/mini_game_run.h"
#include "minigames/running/run_player.h"

namespace kiru {

void RegisterRunning(GameRegistries registries) {
  registries.components.Add<MiniGameRun>("MiniGameRun");
  registries.components.Add<RunPlayer>("RunPlayer");
}

}  // namespace kiru
