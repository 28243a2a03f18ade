/*
 * Adds baseball's two components, the game and the depth effect, to the component registry under
 * their class names.
 */
#include "engine/scene/component_registry.h"
#include "minigames/baseball/baseball_game.h"
#include "minigames/baseball/field_depth.h"
#include "minigames/games.h"

namespace kiru {

void RegisterBaseball(GameRegistries registries) {
  registries.components.Add<BaseballGame>("BaseballGame");
  registries.components.Add<FieldDepth>("FieldDepth");
}

}  // namespace kiru
