/*
 * Shows the lamp's state with its figure and its particles, and reports it to the scene's
 * lighting. Both the start and later changes go through ShowLight, but each sends its own event.
 */
#include "unregistered/hotel/hotel_center_light.h"

#include "engine/anim/armature.h"
#include "engine/anim/particles.h"

namespace kiru {
namespace {

constexpr int kStartsLit = 1;
constexpr std::string_view kLitAnimation = "hd";
constexpr std::string_view kDarkAnimation = "mo";

}  // namespace

void HotelCenterLight_CB::InitNodes() {
  dbLight = RequireInView<Armature>();
  psEff = RequireInView<Particles>();
}

void HotelCenterLight_CB::InitLightState() {
  // A row value of 1 starts the lamp lit; any other value starts it dark.
  const bool lit = CustomBehaviourCfg.relatedIntVal == kStartsLit;
  ShowLight(lit);
  Events().Dispatch<EGameEvent::INIT_LIGHT_STATE>({this, lit, false});
}

void HotelCenterLight_CB::ChangeLightState(bool state) {
  ShowLight(state);
  Events().Dispatch<EGameEvent::UPDATE_SCENE_LIGHT_INTENSITY>({UnitIndex(), state});
}

void HotelCenterLight_CB::ShowLight(bool state) {
  // Stored before the events are sent, so a listener that asks ShowState gets the new value.
  lightState = state;
  state ? psEff->Play() : psEff->Stop();
  dbLight->Play(state ? kLitAnimation : kDarkAnimation);
}

}  // namespace kiru
