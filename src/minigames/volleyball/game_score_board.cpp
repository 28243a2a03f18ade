/*
 * Scores a match: the two RoleScoreboards hold the points of the current round, and this class
 * counts rounds. CalculateRoundScore has to run before EnterNextRound, which clears the points it
 * reads.
 */
#include "minigames/volleyball/game_score_board.h"

#include "minigames/volleyball/role_scoreboard.h"

namespace kiru {

GameScoreBoard::GameScoreBoard(Ref<RoleScoreboard> player, Ref<RoleScoreboard> computer)
    : player(player), computer(computer) {}

void GameScoreBoard::OnScore() { player->Win(); }

void GameScoreBoard::OnMiss() { computer->Win(); }

bool GameScoreBoard::RoundFinish() const {
  return player->CurScore >= MAX_SCORE || computer->CurScore >= MAX_SCORE;
}

void GameScoreBoard::CalculateRoundScore() {
  // Each call in a won round adds a win, so it belongs once at the round's end.
  if (player->CurScore >= MAX_SCORE) ++WinRound;
}

void GameScoreBoard::EnterNextRound() {
  player->Reset();
  computer->Reset();
  ++CurRound;
}

// True only while the second round's points still stand.
bool GameScoreBoard::GameFinish() const { return RoundFinish() && CurRound == MAX_ROUND_NUM; }

void GameScoreBoard::ChangeRole(int index) { computer->ChangeRole(index); }

void GameScoreBoard::Reset() {
  player->Reset();
  computer->Reset();
  CurRound = 1;
  WinRound = 0;
}

int GameScoreBoard::GetPlayerRank() const {
  if (WinRound == 1) return 2;
  if (WinRound == 0) return 3;
  return 1;
}

}  // namespace kiru
