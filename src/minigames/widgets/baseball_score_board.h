#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kiru {

class ScoreBoardPlayer;

// The board of the five-throw games: a mark for each throw, crossed out after a miss, and a face.
class BaseballScoreBoard : public Component {
 public:
  static constexpr int MAX_SCORE_NUM = 5;

  // Records throw `ind`, which is clamped to the marks. True is a MISS.
  void SetScore(int ind, bool missed);
  // Hides the marks.
  void ResetAllScore();
  // Starts the counts afresh, and leaves the marks as they are.
  void ResetView();
  // Gold for five goals, silver for three, bronze for one; else 4.
  virtual int GetRankByScore() const;

  void OnNormal();
  void OnFail();
  void OnScore();
  // The throws left are not shown on this board, unlike the lives of the three-lives one.
  void renderCount() {}

  int Score() const { return score; }
  void SetScore(int value) { score = value; }
  int Count() const { return count; }
  void SetCount(int value) { count = value; }

  int round = 0;      // Throws recorded.
  int realScore = 0;  // Goals.

 private:
  struct ScoreBall {
    Ref<Node> Root;
    Ref<Node> ban;  // The cross.

    void SetVal(bool missed) const;
  };

  void SetUp() override;

  Ref<ScoreBoardPlayer> emo;
  std::vector<ScoreBall> balls;
  int score = 0;
  int count = MAX_SCORE_NUM;
};

class BasketballScoreboard final : public BaseballScoreBoard {};
class FootballScoreBoard final : public BaseballScoreBoard {};

}  // namespace kiru
