#pragma once

#include <optional>

#include "interact/behaviour/kiru_custom_decorator_base.h"
#include "interact/behaviour_kinds.h"

namespace kiru {

// Two looks, "on" (open) and "off" (shut), that a tap swaps. It tells its followers of each change.
// Row: relatedIntVal 0 to start shut; relatedIntVals the sounds of opening and of shutting, or none.
class CaseDoor_CB : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  bool DoorState() const { return doorState.value_or(false); }
  void SetDoorState(bool open);

 protected:
  void SetUp() override;
  void AddEvent() override;
  // What else a change does.
  virtual void ExtraHandle();

 private:
  void Start();
  void Toggle() { SetDoorState(!DoorState()); }

  Ref<Node> on, off;
  std::optional<bool> doorState;
  bool ifInit = false;
};

// The same switch, with nobody to tell.
class GameObjOnOffChange_CB final : public CaseDoor_CB {
 public:
  using CaseDoor_CB::CaseDoor_CB;

  ECustomType CustomType() const override { return ECustomType::OnOffChange; }

 private:
  void ExtraHandle() override {}
};

}  // namespace kiru
