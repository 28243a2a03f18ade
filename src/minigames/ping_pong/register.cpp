/*
 * Registers the components of ping-pong under fixed text names, each the same as its class name,
 * so that the registry can know them by name; a new component of this game needs its own line
 * here.
 */
#include "engine/scene/component_registry.h"
#include "minigames/games.h"
#include "minigames/ping_pong/computer_icon.h"
#include "minigames/ping_pong/court_mood.h"
#include "minigames/ping_pong/mini_game_ping_pang.h"
#include "minigames/ping_pong/pingpang_scoreboard.h"
#include "minigames/ping_pong/score_board.h"

namespace kiru {

void RegisterPingPong(GameRegistries registries) {
  registries.components.Add<ComputerIcon>("ComputerIcon");
  registries.components.Add<CourtMood>("CourtMood");
  registries.components.Add<MiniGamePingPang>("MiniGamePingPang");
  registries.components.Add<PingpangScoreboard>("PingpangScoreboard");
  registries.components.Add<ScoreBoard>("ScoreBoard");
}

}  // namespace kiru
