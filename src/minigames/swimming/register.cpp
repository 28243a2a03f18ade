/*
 * Adds the race and its swimmer to the component registry, each keyed by its own class name.
 */
#include "engine/scene/component_registry.h"
#include "minigames/games.h"
#include "minigames/swimming/swim_game.h"
#include "minigames/swimming/swim_player.h"

namespace kiru {

void RegisterSwimming(GameRegistries registries) {
  registries.components.Add<SwimGame>("SwimGame");
  registries.components.Add<SwimPlayer>("SwimPlayer");
}

}  // namespace kiru
