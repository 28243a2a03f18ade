#include "app/kinds.h"
#include "interact/catchers/kiru_dropper_catcher_base.h"
#include "interact/draggers/kiru_dragger_normal.h"
#include "interact/droppers/kiru_dropper_normal.h"
#include "interact/eatables/kiru_eatables.h"
#include "interact/kind_registry.h"
#include "interact/placers/kiru_placer_normal.h"
#include "interact/rollbacks/kiru_rollbacks.h"
#include "interact/views/plain_views.h"

namespace kiru {

void RegisterToyBoxKinds(KindRegistry& kinds) {
  kinds.Add<KiruSpritesView>(EKiruViewType::Sprites);
  kinds.Add<KiruCustomView>(EKiruViewType::Custom);
  kinds.Add<SkeletonView>(EKiruViewType::Skeleton);

  kinds.Add<KiruDropperNormal>(EDropperType::Normal);

  kinds.Add<KiruDropperCatcherNormal>(EDropperCatcherType::Normal);

  kinds.Add<KiruDraggerNormal>(EDraggerType::Normal);

  kinds.Add<KiruPlacerNormal>(EPlacerType::Normal);

  kinds.Add<KiruEatableNormal>(EEatType::Normal);
  kinds.Add<KiruEatableWithNothing>(EEatType::Nothing);

  kinds.Add<KiruRollbackHolder>(ERollbackType::Holder);
  kinds.Add<KiruRollbackDispose>(ERollbackType::Dispose);
  kinds.Add<KiruRollbackDefault>(ERollbackType::Default);
}

}  // namespace kiru
