#pragma once

#include "props/light/click_change_light_intensity.h"

namespace kiru {

class Animator;

// A lamp of butterflies: the click-switched lamp, lit at "main/target", whose animator wakes a moment after
// the room is built (so that no two lamps flutter in step) and is switched on or off at each tap.
class MakeuproomButterflyLight_CB final : public ClickChangeLightIntensity_CB {
 public:
  using ClickChangeLightIntensity_CB::ClickChangeLightIntensity_CB;

 private:
  void SetUp() override;
  void InitNodes() override;
  void ChangeStat(bool on) override;

  Ref<Animator> animator;
};

}  // namespace kiru
