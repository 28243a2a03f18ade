#pragma once

namespace kiru {

// The road into a game from the hub or a toy, once their interstitial has answered: the transition, the
// intro card, then the game. The caller may be gone long before it ends.
void StartMiniGame(int id);

}  // namespace kiru
