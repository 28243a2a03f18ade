#pragma once

namespace kiru {

class ComponentRegistry;
class PanelRegistry;

// What a game names: the scripts its scene uses, and the panel it is played in, if any.
struct GameRegistries {
  ComponentRegistry& components;
  PanelRegistry& panels;
};

// Each is defined in its game's folder.
void RegisterGymnastics(GameRegistries registries);
void RegisterPingPong(GameRegistries registries);
void RegisterBadminton(GameRegistries registries);
void RegisterHorseRace(GameRegistries registries);
void RegisterArchery(GameRegistries registries);
void RegisterSwimming(GameRegistries registries);
void RegisterBaseball(GameRegistries registries);
void RegisterRunning(GameRegistries registries);
void RegisterVolleyball(GameRegistries registries);
void RegisterTennis(GameRegistries registries);
void RegisterBasketball(GameRegistries registries);
void RegisterFootball(GameRegistries registries);

inline void RegisterGames(GameRegistries registries) {
  RegisterGymnastics(registries);
  RegisterPingPong(registries);
  RegisterBadminton(registries);
  RegisterHorseRace(registries);
  RegisterArchery(registries);
  RegisterSwimming(registries);
  RegisterBaseball(registries);
  RegisterRunning(registries);
  RegisterVolleyball(registries);
  RegisterTennis(registries);
  RegisterBasketball(registries);
  RegisterFootball(registries);
}

}  // namespace kiru
