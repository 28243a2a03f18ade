/*
 * Makes the Basketball1 component available in the component registry under that name.
 */
#include "engine/scene/component_registry.h"
#include "minigames/basketball/basketball1.h"
#include "minigames/games.h"

namespace kiru {

void RegisterBasketball(GameRegistries registries) { registries.components.Add<Basketball1>("Basketball1"); }

}  // namespace kiru
