/*
 * Wraps a unit in one more behaviour. The links of the chain share one state, in which the link
 * built last is the outermost. Categories are gathered by walking inwards, and ordering is sent to
 * the link that the unit's row names, wherever in the chain the call came in.
 */
#include "interact/behaviour/kiru_behaviour_decorator_base.h"

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "framework/data/data_manager.h"
#include "interact/model/kiru_scene.h"

namespace kiru {

KiruBehaviourDecoratorBase::KiruBehaviourDecoratorBase(Owned<IKiruUnit> inner, int behaviourId)
    : IKiruUnit(StateOf(*inner)), inner_(std::move(inner)), behaviourId_(behaviourId) {
  StateOf(*this).outermost = this;
}

EKiruBehaviourType KiruBehaviourDecoratorBase::BehaviourType() const {
  const EKiruBehaviourType own = BehaviourCategoryOf(behaviourId_);
  // A Custom link adds no flag of its own and reports only what it wraps.
  return own == EKiruBehaviourType::Custom ? inner_->BehaviourType() : inner_->BehaviourType() | own;
}

const TableRow* KiruBehaviourDecoratorBase::GetConfigType(int behaviourId) {
  switch (BehaviourCategoryOf(behaviourId)) {
    case EKiruBehaviourType::Dropper:
      return Tables().GetKiruDropperBehaviourItemByID(behaviourId);
    case EKiruBehaviourType::Holder:
      return Tables().GetKiruHolderBehaviourItemByID(behaviourId);
    case EKiruBehaviourType::Dragger:
      return Tables().GetKiruDraggerBehaviourItemByID(behaviourId);
    case EKiruBehaviourType::Clickable:
      return Tables().GetKiruClickableBehaviourItemByID(behaviourId);
    case EKiruBehaviourType::Placer:
      return Tables().GetKiruPlacerBehaviourItemByID(behaviourId);
    default:
      return nullptr;
  }
}

void KiruBehaviourDecoratorBase::ReOrder(int baseOrder, bool ifSaveOrder) {
  const int method = KiruUnitCfg().specificOrderMethod;
  if (method == 0) return inner_->ReOrder(baseOrder, ifSaveOrder);
  KiruBehaviourDecoratorBase* named = FindOrderingBehaviour(method);
  if (!named) {
    Log("{} is to be ordered by behaviour {}, which it does not have", KiruUnitCfg().unitName, method);
    return inner_->ReOrder(baseOrder, ifSaveOrder);
  }
  // A named behaviour that has no ordering of its own comes back here, and the call must then go inwards.
  if (named->ordering_) {
    Log("{} is to be ordered by behaviour {}, which does not order", KiruUnitCfg().unitName, method);
    return inner_->ReOrder(baseOrder, ifSaveOrder);
  }
  // Say the row names a holder. The flag goes up on the holder's link and its ReOrder is called;
  // if that is this same method, it finds itself flagged and passes the call to what it wraps,
  // instead of calling itself without end.
  named->ordering_ = true;
  const Finally done([named] { named->ordering_ = false; });
  named->ReOrder(baseOrder, ifSaveOrder);
}

KiruBehaviourDecoratorBase* KiruBehaviourDecoratorBase::FindOrderingBehaviour(int method) const {
  // The innermost unit wraps nothing, so the walk stops before it and the cast meets only
  // behaviours.
  for (IKiruUnit* link = Outermost().Get(); link && link->Decorator(); link = link->Decorator()) {
    auto* behaviour = static_cast<KiruBehaviourDecoratorBase*>(link);
    // Categories are compared, not ids: the outermost link of the category wins.
    if (BehaviourCategoryOf(behaviour->behaviourId_) == BehaviourCategoryOf(method)) return behaviour;
  }
  return nullptr;
}

void KiruBehaviourDecoratorBase::Dispose() {
  inner_->Dispose();
  Destroy();
}

bool KiruBehaviourDecoratorBase::IsInScene(int sceneId) const {
  return UnitInScene() && UnitInScene()->SceneId() == sceneId;
}

}  // namespace kiru
