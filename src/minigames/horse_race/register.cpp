/*
 * Registers four component types of the horse race, each under a string that spells its class
 * name, with the component registry that the caller passes in.
 */
#include "engine/scene/component_registry.h"
#include "minigames/games.h"
#include "minigames/horse_race/horse.h"
#include "minigames/horse_race/mini_game_horse_race.h"
#include "minigames/horse_race/rider_slot.h"
#include "minigames/horse_race/road_block.h"

namespace kiru {

void RegisterHorseRace(GameRegistries registries) {
  registries.components.Add<MiniGameHorseRace>("MiniGameHorseRace");
  registries.components.Add<Horse>("Horse");
  registries.components.Add<RoadBlock>("RoadBlock");
  registries.components.Add<RiderSlot>("RiderSlot");
}

}  // namespace kiru
