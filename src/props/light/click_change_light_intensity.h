#pragma once

#include <vector>

#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class Particles;

// A lamp. A tap switches its lit part, "target", and its particles, and tells the venue's darkness.
// Row: relatedIntVal 1 to start on; relatedIntVals sounds, of which one plays at each switch.
class ClickChangeLightIntensity_CB : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  virtual bool ShowState() const { return ChangeStatObj->IsActive(); }
  virtual void SetShowState(bool on) { ChangeStat(on); }

 protected:
  void SetUp() override;
  void AddEvent() override;
  virtual void InitNodes();
  virtual void InitLightState();
  virtual void ChangeStat(bool on);
  virtual void ClickHandle(const KiruGesture&) { SetShowState(!ShowState()); }
  // The look alone.
  void ShowLit(bool on);

  Ref<Node> ChangeStatObj;
  // Where a finger switches it, for lamps that tell their parts apart. Some lamps have none.
  Ref<Collider> col_trigger;
  std::vector<Ref<Particles>> psEffs;
};

}  // namespace kiru
