/*
 * Offers the tapped collider to each lamp and calls a hook for a lamp that flipped; the mirror's
 * hook sends an event that carries no state, so a listener must read the lamps itself.
 */
#include "unregistered/makeup_room/tap_light_props.h"

namespace kiru {

void TapLightProp::SetUp() {
  lights_ = MakeTapLights(*TrsKiru()->Require("light"), LightItem::ColliderAt::Lamp);
  KiruCustomDecoratorBase::SetUp();
}

void TapLightProp::ClickHandle(const KiruGesture& gesture) {
  for (LightItem& light : lights_) {
    if (light.TriggerLightHandle(gesture.FirstCollider)) OnLightSwitched();
  }
}

void MakeupMirrorLight_CB::OnLightSwitched() {
  Events().Dispatch<TLXGameEvent::UPDATE_MAKEUPROOM_LIGHT_STATE>();
}

}  // namespace kiru
