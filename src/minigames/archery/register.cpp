/*
 * Registers the archery game and its scoreboard as components under the names that the strings
 * give here.
 */
#include "engine/scene/component_registry.h"
#include "minigames/archery/arrow_game.h"
#include "minigames/archery/arrow_scoreboard.h"
#include "minigames/games.h"

namespace kiru {

void RegisterArchery(GameRegistries registries) {
  registries.components.Add<ArrowGame>("ArrowGame");
  registries.components.Add<ArrowScoreboard>("ArrowScoreboard");
}

}  // namespace kiru
