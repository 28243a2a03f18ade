#pragma once

#include "interact/behaviour/kiru_behaviour_decorator_base.h"

namespace kiru {

// Decides where a unit goes when it has been used up: eaten, binned or poured out.
class KiruRollbackDecoratorBase : public KiruBehaviourDecoratorBase {
 public:
  using KiruBehaviourDecoratorBase::KiruBehaviourDecoratorBase;

  ERollbackType RollbackType() const { return BehaviourKindOf<ERollbackType>(BehaviourId()); }

 protected:
  void SetUp() override { AddEvent(); }
  void AddEvent() override;
  virtual void RollbackTargetUnitHandle() {}
};

// Back to the holder whose default content it is. With no such home it stays where it is.
class KiruRollbackHolder : public KiruRollbackDecoratorBase {
 public:
  using KiruRollbackDecoratorBase::KiruRollbackDecoratorBase;

 protected:
  void AddEvent() override;
  void RollbackTargetUnitHandle() override;

  KiruIndex RollbackHolderInd;

 private:
  void RecordRollbackHolderHandle(const DKValue<KiruIndex, KiruIndex>& home) {
    RollbackHolderInd = home.value;
  }
};

// Back home, or gone if it has none.
class KiruRollbackDefault : public KiruRollbackHolder {
 public:
  using KiruRollbackHolder::KiruRollbackHolder;

 protected:
  void RollbackTargetUnitHandle() override;
};

// Gone.
class KiruRollbackDispose : public KiruRollbackDecoratorBase {
 public:
  using KiruRollbackDecoratorBase::KiruRollbackDecoratorBase;

 protected:
  void RollbackTargetUnitHandle() override;
};

}  // namespace kiru
