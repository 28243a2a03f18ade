#include "app/kinds.h"
#include "holders/seats/multi_holder_sycn_ctrl_cb.h"
#include "interact/kind_registry.h"
#include "props/pool/swimming_pool_cover_cb.h"
#include "props/pool/swimming_pool_valve_cb.h"
#include "props/pool/swimming_valve_cb.h"

namespace kiru {

void RegisterPropKinds(KindRegistry& kinds) {
  // By family.
  kinds.Add<MultiHolderSycnCtrl_CB>(ECustomType::MultiHolderCtrl);
  kinds.Add<SwimmingPoolValve_CB>(ECustomType::PoolValve);
  kinds.Add<SwimmingPoolCover_CB>(ECustomType::PoolCover);
  kinds.Add<SwimmingValve_CB>(ECustomType::SwimmingValve);
}

}  // namespace kiru
