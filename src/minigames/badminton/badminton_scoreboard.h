#pragma once

#include "minigames/ping_pong/rally_board.h"

namespace kiru {

// The badminton board: the points of the round in three digits and the opponent's picture; it has no faces.
// A round goes to the first to three points; a match has two.
class BadmintonScoreboard final : public RallyBoard {
 public:
  static constexpr int ROUND_MAX_VAL = 3;

  BadmintonScoreboard();
  void Describe(Fields& fields) override;

  void PlayerWin();
  void PlayerFail();
  void EnterNextRound();
  void ResetGame();
  // 1 for both rounds, 2 for one, 3 for none.
  int GetPlayerRank() const;
  // Whether a side has three points; a round that the child has just won is counted first.
  bool CheckRoundComplete();
  void CountDown() {}
  void ResetEmo() {}

  int playerScore = 0;
  int enemyScore = 0;
  int curRoundNum = 1;
  int playerWinNum = 0;

 private:
  void SetUp() override;
  void ShowBothPoints();

  Ref<Text> scoreplayer, scoreenemy;
};

}  // namespace kiru
