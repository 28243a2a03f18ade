#include "app/kinds.h"

namespace kiru {

void RegisterKinds(KindRegistry& kinds) {
  RegisterToyBoxKinds(kinds);
  RegisterHolderKinds(kinds);
  RegisterPropKinds(kinds);
}

}  // namespace kiru
