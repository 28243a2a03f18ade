/*
 * Keeps and shows the points of a badminton match. Points go up one at a time; CheckRoundComplete
 * is asked after each, and EnterNextRound then clears them but keeps the rounds won for
 * GetPlayerRank.
 */
#include "minigames/badminton/badminton_scoreboard.h"

#include "engine/assets/fields.h"
#include "engine/ui/text.h"

namespace kiru {

BadmintonScoreboard::BadmintonScoreboard() : RallyBoard({{"yu_lu_2", 0}, {"yu_mao_2", 1}}) {}

void BadmintonScoreboard::Describe(Fields& fields) {
  RallyBoard::Describe(fields);
  fields("scoreplayer", scoreplayer);
  fields("scoreenemy", scoreenemy);
}

void BadmintonScoreboard::SetUp() { ShowBothPoints(); }

void BadmintonScoreboard::PlayerWin() { ShowPoints(*scoreplayer, ++playerScore); }

void BadmintonScoreboard::PlayerFail() { ShowPoints(*scoreenemy, ++enemyScore); }

void BadmintonScoreboard::EnterNextRound() {
  playerScore = enemyScore = 0;
  curRoundNum = 2;
  ShowBothPoints();
}

void BadmintonScoreboard::ResetGame() {
  playerScore = enemyScore = playerWinNum = 0;
  curRoundNum = 1;
  ShowBothPoints();
}

int BadmintonScoreboard::GetPlayerRank() const { return playerWinNum == 2 ? 1 : playerWinNum == 1 ? 2 : 3; }

// Each call while the child has 3 points adds a won round, so ask once per point and clear the
// points before the next rally. At 3:1 it adds one; at 1:3 it just returns true.
bool BadmintonScoreboard::CheckRoundComplete() {
  if (playerScore < ROUND_MAX_VAL && enemyScore < ROUND_MAX_VAL) return false;
  if (playerScore == ROUND_MAX_VAL) ++playerWinNum;
  return true;
}

void BadmintonScoreboard::ShowBothPoints() {
  ShowPoints(*scoreplayer, playerScore);
  ShowPoints(*scoreenemy, enemyScore);
}

}  // namespace kiru
