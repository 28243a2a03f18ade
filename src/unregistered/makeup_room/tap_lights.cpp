/*
 * Builds one lamp per child node and switches its mask and flare together. The state is an
 * optional, so "not yet set" differs from off, and the mask and flare are touched through
 * SetLightState only when the state really changes.
 */
#include "unregistered/makeup_room/tap_lights.h"

#include "engine/anim/particles.h"
#include "engine/core/error.h"
#include "engine/physics/collider.h"

namespace kiru {

TapLight::TapLight(Ref<Node> lamp, ColliderAt where)
    : Root(lamp),
      psEff(lamp->Require<Particles>("flare")),
      goMask(lamp->Require("mask")),
      colLight(where == ColliderAt::Lamp ? lamp->Require<Collider>() : lamp->GetInChildren<Collider>()) {
  if (!colLight) Fail("the lamp {} has no collider", lamp->Path());
  // The state is still empty here and so unequal to false; the call therefore gets past the early
  // return and puts out a mask or flare that the scene had left on.
  SetLightState(false);
}

void TapLight::SetLightState(bool on) {
  if (lightState == on) return;
  lightState = on;
  ApplyLightState();
}

bool TapLight::TriggerLightHandle(Ref<Collider> target) {
  if (!Owns(target)) return false;
  SetLightState(!lightState.value_or(false));
  return true;
}

void TapLight::ApplyLightState() const {
  const bool on = lightState.value_or(false);
  goMask->SetActive(on);
  on ? psEff->Play() : psEff->Stop();
}

std::vector<TapLight> MakeTapLights(const Node& container, TapLight::ColliderAt where) {
  std::vector<TapLight> lights;
  for (const Ref<Node>& lamp : container.Children()) lights.emplace_back(lamp, where);
  return lights;
}

}  // namespace kiru
