#pragma once

#include <vector>

#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class SpriteRenderer;

// The darkness over a venue: one sprite, from whose alpha each light that is on takes its share.
// Row: relatedStrVals "unit row:weight" for each lamp and for the sun and moon. That one reports as it is
// built, so the overlay must come before it in the venue's list.
class LightCtrlReceiver_CB final : public KiruCustomDecoratorBase {
 public:
  // Alphas: with every light on, and with none.
  static constexpr float MaxLightIntensity = 0;
  static constexpr float MinLightIntensity = 0.25f;

  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  float LightIntensity() const;
  void SetLightIntensity(float alpha);

 private:
  void SetUp() override;
  void AddEvent() override;
  void ReadWeights();
  void InitSceneLightIntensity(const Payload<EGameEvent::INIT_LIGHT_STATE>& report);
  void UpdateSceneLightIntensityHandle(const DKValue<KiruIndex, bool>& change);
  void UpdateDaytimeLightIntensityHandle();
  void Step(int lightId, bool on);

  Ref<SpriteRenderer> spLight;
  // The darkness's own colour, which only its alpha leaves.
  Color OriginColor;
  // By unit row: each light's weight, and how it first reported.
  OrderedMap<int, int> TriggerRatioDict;
  OrderedMap<int, bool> InitLights;
  std::vector<int> DaytimeTriggerList;
  float intensityDelta = 0;
};

}  // namespace kiru
