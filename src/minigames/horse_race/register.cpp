#include "minigames/games.h"

namespace kiru {

void RegisterHorseRace(GameRegistries) {}

}  // namespace kiru
