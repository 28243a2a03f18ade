/*
 * Answers a request to roll a unit back by asking its recorded holder to take it, by disposing of
 * it, or by choosing between the two according to whether that holder can still be found.
 */
#include "interact/rollbacks/kiru_rollbacks.h"

#include "interact/kiru_interact_manager.h"

namespace kiru {

void KiruRollbackDecoratorBase::AddEvent() {
  ListenForOwnUnit<EGameEvent::ROLLBACK_TARGET_UNIT>(&KiruRollbackDecoratorBase::RollbackTargetUnitHandle);
}

void KiruRollbackHolder::AddEvent() {
  // Without the base call the unit would record its home but never hear the rollback request.
  KiruRollbackDecoratorBase::AddEvent();
  ListenForOwnUnit<EGameEvent::RECORD_ROLLBACK_HOLDER_DATA>(&KiruRollbackHolder::RecordRollbackHolderHandle);
}

void KiruRollbackHolder::RollbackTargetUnitHandle() {
  Events().Dispatch<EGameEvent::HOLDER_ROLLBACK_INIT_PLACER>({RollbackHolderInd, Outermost(), std::nullopt});
}

void KiruRollbackDefault::RollbackTargetUnitHandle() {
  // A home that has itself been thrown away is no home.
  if (Interact().FindUnit(RollbackHolderInd)) {
    KiruRollbackHolder::RollbackTargetUnitHandle();
  } else {
    Interact().DisposeUnit(UnitIndex());
  }
}

void KiruRollbackDispose::RollbackTargetUnitHandle() { Interact().DisposeUnit(UnitIndex()); }

}  // namespace kiru
