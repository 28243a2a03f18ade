/*
 * Turns the states of the listed lights into the alpha of one sprite. The row's weights set how
 * much alpha a unit of weight is worth. Each listed light reports once, and with the last report
 * the alpha is worked out from full darkness. After that, events move it up or down by one light's
 * share at a time.
 */
#include "props/light/light_ctrl_receiver.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "framework/util/extensions.h"
#include "interact/model/kiru_scene.h"
#include "props/light/daytime_change_receiver.h"

namespace kiru {

void LightCtrlReceiver_CB::SetUp() {
  KiruCustomDecoratorBase::SetUp();
  spLight = TrsKiru()->Require<SpriteRenderer>();
  OriginColor = spLight->GetColor();
  ReadWeights();
  // Full darkness holds until all the listed lights have reported.
  SetLightIntensity(MinLightIntensity);
}

void LightCtrlReceiver_CB::AddEvent() {
  using enum EGameEvent;
  using Self = LightCtrlReceiver_CB;
  Events().AddEventListener<INIT_LIGHT_STATE>(this, &Self::InitSceneLightIntensity);
  Events().AddEventListener<UPDATE_SCENE_LIGHT_INTENSITY>(this, &Self::UpdateSceneLightIntensityHandle);
  Events().AddEventListener<UPDATE_DAYTIME_LIGHT_INTENSITY>(this, &Self::UpdateDaytimeLightIntensityHandle);
}

void LightCtrlReceiver_CB::ReadWeights() {
  int totalRatio = 0;
  for (const std::string& entry : CustomBehaviourCfg.relatedStrVals) {
    const std::vector<std::string> parts = Extensions::Split(entry, ':');
    if (parts.size() != 2) Fail("'{}' is not a light and its weight", entry);
    const int weight = Extensions::ParseInt(parts[1]);
    if (!TriggerRatioDict.Add(Extensions::ParseInt(parts[0]), weight))
      Fail("the light {} is listed twice", parts[0]);
    totalRatio += weight;
  }
  // With weights 3 and 2 a unit is worth 0.25 / 5 = 0.05, so the first light takes 0.15 and leaves
  // 0.10. A total of 0 would divide by zero; the delta then stays 0.
  if (totalRatio != 0)
    intensityDelta = (MinLightIntensity - MaxLightIntensity) / static_cast<float>(totalRatio);
}

float LightCtrlReceiver_CB::LightIntensity() const { return spLight->GetColor().a; }

void LightCtrlReceiver_CB::SetLightIntensity(float alpha) {
  spLight->SetColor(OriginColor.WithAlpha(std::clamp(alpha, 0.0f, 1.0f)));
}

void LightCtrlReceiver_CB::InitSceneLightIntensity(const Payload<EGameEvent::INIT_LIGHT_STATE>& report) {
  const auto& [light, on, followsDaytime] = report;
  const int id = light->KiruUnitCfg().id;
  // Unlisted lights and second reports are dropped, so the two sizes compared below match only
  // when every listed light is in.
  if (!TriggerRatioDict.Contains(id) || !InitLights.Add(id, on)) return;
  if (followsDaytime) DaytimeTriggerList.push_back(id);
  if (InitLights.size() < TriggerRatioDict.size()) return;

  SetLightIntensity(MinLightIntensity);
  for (const auto& [lightId, lit] : InitLights) {
    if (lit) Step(lightId, true);
  }
}

void LightCtrlReceiver_CB::UpdateSceneLightIntensityHandle(const DKValue<KiruIndex, bool>& change) {
  const auto& [index, on] = change;
  if (const Ref<IKiruUnit> lamp = UnitInScene()->FindUnit(index)) Step(lamp->KiruUnitCfg().id, on);
}

void LightCtrlReceiver_CB::UpdateDaytimeLightIntensityHandle() {
  const bool day = DaytimeChangeReceiver_CB::SavedDayType() == DaytimeChangeReceiver_CB::EDayTimeType::Day;
  // Steps are relative, so this event must come once for each change of daytime: a repeat would
  // move the alpha again, as far as the clamp lets it.
  for (const int lightId : DaytimeTriggerList) Step(lightId, day);
}

void LightCtrlReceiver_CB::Step(int lightId, bool on) {
  const float share = intensityDelta * static_cast<float>(TriggerRatioDict.ValueOr(lightId));
  SetLightIntensity(
      std::clamp(LightIntensity() + (on ? -share : share), MaxLightIntensity, MinLightIntensity));
}

}  // namespace kiru
