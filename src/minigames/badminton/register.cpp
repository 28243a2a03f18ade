/*
 * Adds badminton's two components, the scoreboard and the game itself, to the component registry,
 * each under its class name.
 */
#include "engine/scene/component_registry.h"
#include "minigames/badminton/badminton_scoreboard.h"
#include "minigames/badminton/mini_game_bad_minton.h"
#include "minigames/games.h"

namespace kiru {

void RegisterBadminton(GameRegistries registries) {
  registries.components.Add<BadmintonScoreboard>("BadmintonScoreboard");
  registries.components.Add<MiniGameBadMinton>("MiniGameBadMinton");
}

}  // namespace kiru
