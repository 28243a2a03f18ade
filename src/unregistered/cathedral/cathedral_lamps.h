#pragma once

#include <optional>
#include <string>

#include "engine/core/routine.h"
#include "props/light/click_change_light_intensity.h"

namespace kiru {

class Armature;
class Particles;

// The lamp of the hidden room: it can be switched only while the cathedral's locked door is open.
class CathedralHideroomLightCtrl_CB : public ClickChangeLightIntensity_CB {
 public:
  using ClickChangeLightIntensity_CB::ClickChangeLightIntensity_CB;

 private:
  void ClickHandle(const KiruGesture& gesture) override;
};

// The cathedral's top light, an armature. Each switch plays its way on or off once and then idles; taps in
// the middle of a switch count for nothing. Row: relatedIntVal 1 to start on; relatedStrVals the animations,
// off idling, switching on, switching off and on idling.
class CathedralTopLight_CB : public ClickChangeLightIntensity_CB {
 public:
  using ClickChangeLightIntensity_CB::ClickChangeLightIntensity_CB;

  bool ShowState() const override { return showState.value_or(false); }
  void SetShowState(bool on) override;

 private:
  void SetUp() override;
  void InitNodes() override;
  void InitLightState() override;
  void ChangeStat(bool on) override;
  void ClickHandle(const KiruGesture& gesture) override;
  Routine ToplightRoutine();
  void CompleteHandle(const std::string& animation);
  // Skips a name that the row lacks, and says so.
  void PlayRowAnimation(int index, bool fade);
  void ShowParticles(bool on) const;

  Ref<Armature> dbAnim;
  Ref<Particles> psLight;
  // 0 starting, 1 ready, 2 to switch, 3 switching.
  int process = 0;
  RoutineHandle AnimRoutine;
  std::optional<bool> showState = false;
  int fadeAnim = -1;
  int fadedAnim = -1;
};

}  // namespace kiru
