#pragma once

#include <vector>

#include "holders/seats/kiru_holder_replaced_once.h"
#include "unregistered/makeup_room/tap_lights.h"

namespace kiru {

// The make-up room's round stage: it holds one unit, the newcomer pushing the last one off, and nobody sits
// down on it. Its lamps, under "lights", are switched by taps, and only they make it selectable.
class KiruHolderMakeupCenterPlatform final : public KiruHolderReplacedOnce {
 public:
  using LightItem = TapLight;
  using KiruHolderReplacedOnce::KiruHolderReplacedOnce;

  bool CanBeSelected(const UnitHit& hit, const UnitHits& hits) const override;
  const std::vector<LightItem>& Lights() const { return lights_; }

 private:
  void Init() override;
  void AddEvent() override;
  void SetRoleAsSitPos(KiruIndex) override {}
  void SetRoleAsStandupPos(KiruIndex) override {}
  void ClickHandle(KiruGesture& gesture);
  void OnSceneLoaded(int sceneId);

  std::vector<LightItem> lights_;
};

}  // namespace kiru
