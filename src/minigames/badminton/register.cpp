#include "minigames/games.h"

namespace kiru {

void RegisterBadminton(GameRegistries) {}

}  // namespace kiru
