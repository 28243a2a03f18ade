#include "app/kinds.h"
#include "holders/kiru_holder_normal.h"
#include "holders/seats/kiru_holder_replaced_once.h"
#include "holders/stands/kiru_holder_multi_point.h"
#include "holders/surfaces/kiru_holder_area_dropper.h"
#include "holders/surfaces/kiru_holder_multi_range_area_dropper.h"
#include "holders/surfaces/kiru_holder_n_items_n_role_dropper.h"
#include "holders/surfaces/kiru_holder_t_case.h"
#include "interact/kind_registry.h"

namespace kiru {

void RegisterHolderKinds(KindRegistry& kinds) {
  using enum EHolderType;
  kinds.Add<KiruHolderNormal>(Normal);
  kinds.Add<KiruHolderAreaDropper>(AreaDropperHolder);
  kinds.Add<KiruHolderMultiRangeAreaDropper>(MultiRangeAreaDropper);
  kinds.Add<KiruHolderNItemsNRoleDropper>(NItemNRoleDropper);
  kinds.Add<KiruHolderTCase>(TCase);
  kinds.Add<KiruHolderReplacedOnce>(ReplaceHolder);
  kinds.Add<KiruHolderMultiPoint>(MultiPoints);
}

}  // namespace kiru
