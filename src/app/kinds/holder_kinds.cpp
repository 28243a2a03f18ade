#include "app/kinds.h"
#include "holders/kiru_holder_normal.h"
#include "interact/kind_registry.h"

namespace kiru {

void RegisterHolderKinds(KindRegistry& kinds) {
  using enum EHolderType;
  kinds.Add<KiruHolderNormal>(Normal);
}

}  // namespace kiru
