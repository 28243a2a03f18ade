#include "minigames/games.h"

namespace kiru {

void RegisterFootball(GameRegistries) {}

}  // namespace kiru
