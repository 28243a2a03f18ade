/*
 * Ties component types to string keys through a run of Add calls on the registry that the caller
 * passes in. Each key is spelled exactly like its class, and no call uses the result of another.
 * The function keeps no state of its own: what it adds lives in the registry.
 */
#include "minigames/frame/frame_components.h"

#include "engine/scene/component_registry.h"
#include "minigames/postcard/design_post_list.h"
#include "minigames/postcard/design_post_wp.h"
#include "minigames/postcard/design_postcard.h"
#include "minigames/result/game_result_page.h"
#include "minigames/result/reward_hint.h"
#include "minigames/standalone/mini_game_loading.h"
#include "minigames/standalone/mini_game_select_page.h"
#include "minigames/widgets/baseball_score_board.h"
#include "minigames/widgets/game_round_count.h"
#include "minigames/widgets/game_start_count_down.h"
#include "minigames/widgets/power_bar.h"
#include "minigames/widgets/score_board_player.h"
#include "minigames/widgets/scoreboard.h"
#include "minigames/widgets/time_board.h"

namespace kiru {

void RegisterGameFrameComponents(ComponentRegistry& registry) {
  registry.Add<BaseballScoreBoard>("BaseballScoreBoard");
  // Board names differ in case: this one and Scoreboard have a small b, the others a capital. The
  // key follows the class, so copy it letter for letter.
  registry.Add<BasketballScoreboard>("BasketballScoreboard");
  registry.Add<DesignPostcard>("DesignPostcard");
  registry.Add<DesignPostList>("DesignPostList");
  registry.Add<DesignPostWp>("DesignPostWp");
  // The type comes in with baseball_score_board.h, the header that football_game.cpp includes for
  // it too.
  registry.Add<FootballScoreBoard>("FootballScoreBoard");
  registry.Add<GameResultPage>("GameResultPage");
  registry.Add<GameRoundCount>("GameRoundCount");
  registry.Add<GameStartCountDown>("GameStartCountDown");
  registry.Add<HorseRaceTimeBoard>("HorseRaceTimeBoard");
  registry.Add<MiniGameLoading>("MiniGameLoading");
  registry.Add<MiniGameSelectPage>("MiniGameSelectPage");
  registry.Add<MiniGameTiaoBan>("MiniGameTiaoBan");
  registry.Add<PowerBar>("PowerBar");
  registry.Add<RewardHint>("RewardHint");
  registry.Add<Scoreboard>("Scoreboard");
  registry.Add<ScoreBoardPlayer>("ScoreBoardPlayer");
  registry.Add<TimeBoard>("TimeBoard");
}

}  // namespace kiru
