#include "minigames/games.h"

namespace kiru {

void RegisterBasketball(GameRegistries) {}

}  // namespace kiru
