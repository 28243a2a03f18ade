#include "minigames/games.h"

namespace kiru {

void RegisterArchery(GameRegistries) {}

}  // namespace kiru
