#include "minigames/games.h"

namespace kiru {

void RegisterTennis(GameRegistries) {}

}  // namespace kiru
