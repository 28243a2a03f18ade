#include "interact/behaviour/kiru_custom_decorator_base.h"

#include "interact/kiru_interact_utils.h"

namespace kiru {

KiruCustomDecoratorBase::KiruCustomDecoratorBase(Owned<IKiruUnit> inner, int behaviourId)
    : KiruBehaviourDecoratorBase(std::move(inner), behaviourId),
      CustomBehaviourCfg(RequireRow(Tables().p_kiruCustomBehaviour, behaviourId)) {}

}  // namespace kiru
