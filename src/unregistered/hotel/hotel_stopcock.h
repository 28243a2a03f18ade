#pragma once

#include <vector>

#include "interact/behaviour/held_sound.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class Particles;

// A tap: a tap on it turns the water, its effects and their running sound, on or off. Leaving the venue
// silences the sound, and coming back starts it again while the water runs.
class HotelStopcock_CB final : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  bool WaterState() const { return waterstate; }
  void SetWaterState(bool state) {
    waterstate = state;
    ChangeWaterState(state);
  }
  void StateReset() override;
  void Dispose() override;

 private:
  void SetUp() override;
  void AddEvent() override;
  void OnClickHandle() { SetWaterState(!waterstate); }
  void OnSceneLoadedHandle() { ChangeWaterState(waterstate); }
  void ChangeWaterState(bool state);

  std::vector<Ref<Particles>> waterEffs;
  bool waterstate = false;
  HeldSound waterClip;
};

}  // namespace kiru
