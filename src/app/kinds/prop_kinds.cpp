#include "app/kinds.h"
#include "interact/kind_registry.h"

namespace kiru {

void RegisterPropKinds([[maybe_unused]] KindRegistry& kinds) {
  // By family.
}

}  // namespace kiru
