#pragma once

#include <optional>

#include "props/light/click_change_light_intensity.h"

namespace kiru {

class Armature;

// The ceiling lamp: its light is an animation of its figure ("hd" lit, "mo" dark) and one effect. It plays no
// sound of its own. Row: relatedIntVal 1 to start lit.
class HotelCenterLight_CB final : public ClickChangeLightIntensity_CB {
 public:
  using ClickChangeLightIntensity_CB::ClickChangeLightIntensity_CB;

  bool ShowState() const override { return lightState.value_or(false); }
  void SetShowState(bool on) override {
    if (lightState != on) ChangeLightState(on);
  }

 private:
  void InitNodes() override;
  void InitLightState() override;
  void ChangeLightState(bool state);
  void ShowLight(bool state);

  Ref<Armature> dbLight;
  Ref<Particles> psEff;
  std::optional<bool> lightState;
};

}  // namespace kiru
