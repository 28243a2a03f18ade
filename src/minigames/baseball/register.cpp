#include "minigames/games.h"

namespace kiru {

void RegisterBaseball(GameRegistries) {}

}  // namespace kiru
