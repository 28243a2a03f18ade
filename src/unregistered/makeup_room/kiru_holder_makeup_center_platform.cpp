/*
 * Adds lamps that taps switch to a holder for one unit. Init builds them from the node "lights", a
 * tap that hits this unit first is passed to each lamp with the collider it met, and every load of
 * its own scene applies their states again.
 */
#include "unregistered/makeup_room/kiru_holder_makeup_center_platform.h"

#include <algorithm>

#include "interact/touch_router.h"

namespace kiru {

void KiruHolderMakeupCenterPlatform::Init() {
  KiruHolderReplacedOnce::Init();
  lights_ = MakeTapLights(*TrsKiru()->Require("lights"), LightItem::ColliderAt::FirstBelow);
}

void KiruHolderMakeupCenterPlatform::AddEvent() {
  KiruHolderReplacedOnce::AddEvent();
  Touches().ClickEvent.Add(this, &KiruHolderMakeupCenterPlatform::ClickHandle);
  Events().AddEventListener<EGameEvent::ON_SCENE_LOAD_FINISH>(this,
                                                              &KiruHolderMakeupCenterPlatform::OnSceneLoaded);
}

bool KiruHolderMakeupCenterPlatform::CanBeSelected(const UnitHit& hit, const UnitHits&) const {
  // A hit on any collider that no lamp owns gives false, so the stage's own body does not select
  // it.
  return std::ranges::any_of(lights_, [&](const LightItem& light) { return light.Owns(hit.hit.collider); });
}

void KiruHolderMakeupCenterPlatform::ClickHandle(KiruGesture& gesture) {
  if (!IsFirstHit(gesture)) return;
  for (LightItem& light : lights_) light.TriggerLightHandle(gesture.FirstCollider);
}

// The flares stopped while the venue was away.
void KiruHolderMakeupCenterPlatform::OnSceneLoaded(int sceneId) {
  if (!IsInScene(sceneId)) return;
  for (const LightItem& light : lights_) light.ApplyLightState();
}

}  // namespace kiru
