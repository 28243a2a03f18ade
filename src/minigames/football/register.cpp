/*
 * Registers the penalty game and its ball as components, each under the name of its class.
 */
#include "engine/scene/component_registry.h"
#include "minigames/football/foot_ball.h"
#include "minigames/football/football_game.h"
#include "minigames/games.h"

namespace kiru {

void RegisterFootball(GameRegistries registries) {
  registries.components.Add<FootballGame>("FootballGame");
  registries.components.Add<FootBall>("FootBall");
}

}  // namespace kiru
