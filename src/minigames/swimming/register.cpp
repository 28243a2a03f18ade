#include "minigames/games.h"

namespace kiru {

void RegisterSwimming(GameRegistries) {}

}  // namespace kiru
