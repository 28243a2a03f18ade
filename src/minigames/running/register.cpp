#include "minigames/games.h"

namespace kiru {

void RegisterRunning(GameRegistries) {}

}  // namespace kiru
