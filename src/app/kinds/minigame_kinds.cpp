#include "app/kinds.h"
#include "interact/kind_registry.h"
#include "minigames/toys/minigame_toy.h"

namespace kiru {

void RegisterMinigameKinds(KindRegistry& kinds) {
  kinds.Add<MnigameToy_CB>(ECustomType::MinigameToy);
  kinds.Add<MinigameToyCtrl_CB>(ECustomType::GametoyCtrl);
}

}  // namespace kiru
