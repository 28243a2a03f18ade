/*
 * Registers the custom behaviours for mini-game toys and postcards, under the same ECustomType
 * that the props use, so the two tables must not claim one value twice.
 */
#include "app/kinds.h"
#include "interact/behaviour_kinds.h"
#include "interact/kind_registry.h"
#include "minigames/toys/minigame_toy.h"
#include "minigames/toys/postcard_toys.h"

namespace kiru {

void RegisterMinigameKinds(KindRegistry& kinds) {
  kinds.Add<MnigameToy_CB>(ECustomType::MinigameToy);
  kinds.Add<MinigameToyCtrl_CB>(ECustomType::GametoyCtrl);
  kinds.Add<PostcardToy_CB>(ECustomType::PostcardToy);
  kinds.Add<EnterPostcardMaker_CB>(ECustomType::PostcardGame);
}

}  // namespace kiru
