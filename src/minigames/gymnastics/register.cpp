#include "minigames/games.h"

namespace kiru {

void RegisterGymnastics(GameRegistries) {}

}  // namespace kiru
