/*
 * Switches a lamp's look and reports it to the darkness by two routes. The first showing sends its
 * starting state, which an overlay collects before it works out its alpha; each later switch sends
 * a change, on which the overlay takes one step. Both routes draw through ShowLit.
 */
#include "props/light/click_change_light_intensity.h"

#include "engine/anim/particles.h"
#include "engine/physics/collider.h"

namespace kiru {
namespace {

constexpr int kStartsOn = 1;

}  // namespace

void ClickChangeLightIntensity_CB::SetUp() {
  InitNodes();
  KiruCustomDecoratorBase::SetUp();
}

void ClickChangeLightIntensity_CB::InitNodes() {
  ChangeStatObj = TrsKiru()->Require("target");
  if (const Ref<Node> trigger = TrsKiru()->Find("trigger")) col_trigger = trigger->Get<Collider>();
  psEffs = TrsKiru()->GetAllInChildren<Particles>(Include::Inactive);
}

void ClickChangeLightIntensity_CB::AddEvent() {
  ListenForTaps(&ClickChangeLightIntensity_CB::ClickHandle);
  ListenForFirstShowing(&ClickChangeLightIntensity_CB::InitLightState);
}

void ClickChangeLightIntensity_CB::InitLightState() {
  const bool on = CustomBehaviourCfg.relatedIntVal == kStartsOn;
  ShowLit(on);
  // This goes round ChangeStat, so the start plays no sound and is not counted as a switch too.
  // The last value says that the lamp does not follow the daytime.
  Events().Dispatch<EGameEvent::INIT_LIGHT_STATE>({this, on, false});
}

void ClickChangeLightIntensity_CB::ChangeStat(bool on) {
  ShowLit(on);
  PlayAnyListedSound();
  Events().Dispatch<EGameEvent::UPDATE_SCENE_LIGHT_INTENSITY>({UnitIndex(), on});
}

void ClickChangeLightIntensity_CB::ShowLit(bool on) {
  ChangeStatObj->SetActive(on);
  for (const Ref<Particles>& particles : psEffs) on ? particles->Play() : particles->Stop();
}

}  // namespace kiru
