#pragma once

#include "minigames/ping_pong/rally_board.h"

namespace kiru {

class ComputerIcon;

// The ping-pong board: both faces, the points of the round in three digits, and the rounds that the child has
// won. A round goes to the first to three points; a match has two.
class PingpangScoreboard final : public RallyBoard {
 public:
  static constexpr int MAX_SCORE_THRESHOLD = 3;
  static constexpr int MAX_ROUND_NUM = 2;
  static constexpr int kStartCount = 3;

  PingpangScoreboard();
  void Describe(Fields& fields) override;

  // A point for the child, or for the opponent; the faces show it for a while.
  void PlayerWin();
  void PlayerFail();
  void EnterNextRound();
  void ResetGame();

  bool CurRoundComplete() const { return aScore >= MAX_SCORE_THRESHOLD || pScore >= MAX_SCORE_THRESHOLD; }
  bool CheckComplete() const { return CurRoundComplete() && curRound == MAX_ROUND_NUM; }
  // 1 for both rounds, 2 for one, 3 for none.
  int GetRankByScore() const;
  void CountDown();
  void ResetEmo();

  int Score() const { return _score; }
  void SetScore(int value) { _score = value; }

  int pScore = 0;  // The child's points in this round,
  int aScore = 0;  // and the opponent's.
  int curRound = 1;
  int winRound = 0;
  int count = kStartCount;  // Lowered at each point; nothing reads it.

 private:
  void ShowBothPoints();

  Ref<ComputerIcon> Computer, Player;
  Ref<Text> aiscore, playerScore;
  int _score = 0;
};

}  // namespace kiru
