#include "minigames/games.h"

namespace kiru {

void RegisterVolleyball(GameRegistries) {}

}  // namespace kiru
