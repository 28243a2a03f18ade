#pragma once

#include "interact/behaviour/kiru_custom_decorator_base.h"
#include "interact/behaviour_kinds.h"

namespace kiru {

// Can be touched only while the door that relatedIntVal names is open.
class CaseDoorStateChange_CB : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

 protected:
  void AddEvent() override;
  virtual void OnCaseDoorChangeHandle(bool open);
};

// Is also seen only while that door is open, with all that it holds.
class ToiletCtrl_CB final : public CaseDoorStateChange_CB {
 public:
  using CaseDoorStateChange_CB::CaseDoorStateChange_CB;

  ECustomType CustomType() const override { return ECustomType::Closestool; }

 private:
  void OnCaseDoorChangeHandle(bool open) override;
};

}  // namespace kiru
