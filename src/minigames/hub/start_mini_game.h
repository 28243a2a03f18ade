#pragma once

namespace kiru {

// The road into a game from the hub or a toy, once their interstitial has answered: the transition, the
// intro card, then the game. The caller may be gone long before it ends. Nothing happens while another game
// is up or on its way.
void StartMiniGame(int id);

}  // namespace kiru
