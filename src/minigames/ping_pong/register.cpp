#include "minigames/games.h"

namespace kiru {

void RegisterPingPong(GameRegistries) {}

}  // namespace kiru
