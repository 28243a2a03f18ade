/*
 * Runs the five kind tables in turn on one shared registry.
 */
#include "app/kinds.h"

namespace kiru {

void RegisterKinds(KindRegistry& kinds) {
  RegisterToyBoxKinds(kinds);
  RegisterRoleKinds(kinds);
  RegisterHolderKinds(kinds);
  RegisterPropKinds(kinds);
  RegisterMinigameKinds(kinds);
}

}  // namespace kiru
