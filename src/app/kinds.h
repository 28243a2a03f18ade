#pragma once

namespace kiru {

class KindRegistry;

// Gives every kind of view and behaviour its class. The tables are in kinds/.
void RegisterKinds(KindRegistry& kinds);

void RegisterToyBoxKinds(KindRegistry& kinds);
void RegisterRoleKinds(KindRegistry& kinds);
void RegisterHolderKinds(KindRegistry& kinds);
void RegisterPropKinds(KindRegistry& kinds);
void RegisterMinigameKinds(KindRegistry& kinds);

}  // namespace kiru
