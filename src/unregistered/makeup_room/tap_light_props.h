#pragma once

#include <vector>

#include "interact/behaviour/kiru_custom_decorator_base.h"
#include "unregistered/makeup_room/tap_lights.h"

namespace kiru {

// A prop with a row of lamps under "light", each switched by a tap on it. Reads nothing of its row.
class TapLightProp : public KiruCustomDecoratorBase {
 public:
  using LightItem = TapLight;
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  const std::vector<LightItem>& Lights() const { return lights_; }

 protected:
  void SetUp() override;
  void AddEvent() override { ListenForTaps(&TapLightProp::ClickHandle); }
  virtual void OnLightSwitched() {}

 private:
  void ClickHandle(const KiruGesture& gesture);

  std::vector<LightItem> lights_;
};

// The lamps round the bear statue's cover.
class BearStatueCover_CB final : public TapLightProp {
 public:
  using TapLightProp::TapLightProp;
};

// The lamps round the make-up mirror, which tell the room of each switch.
class MakeupMirrorLight_CB final : public TapLightProp {
 public:
  using TapLightProp::TapLightProp;

 private:
  void OnLightSwitched() override;
};

}  // namespace kiru
