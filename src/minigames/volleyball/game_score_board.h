#pragma once

#include "engine/core/object.h"

namespace kiru {

class RoleScoreboard;

// The match: rounds to three points, two rounds a game. The score is the rounds that the child won.
class GameScoreBoard final : public Object {
 public:
  static constexpr int MAX_SCORE = 3;
  static constexpr int MAX_ROUND_NUM = 2;

  GameScoreBoard(Ref<RoleScoreboard> player, Ref<RoleScoreboard> computer);

  // The child won the point.
  void OnScore();
  // The computer did.
  void OnMiss();

  bool RoundFinish() const;
  void CalculateRoundScore();
  void EnterNextRound();
  bool GameFinish() const;
  void ChangeRole(int index);
  void Reset();
  // Two rounds gold, one silver, none bronze: every game ends on a medal.
  int GetPlayerRank() const;

  Ref<RoleScoreboard> player, computer;
  int CurRound = 1;
  int WinRound = 0;
};

}  // namespace kiru
