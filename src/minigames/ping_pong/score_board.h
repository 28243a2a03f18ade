#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kiru {

class ComputerIcon;
class GameRoundCount;
class Text;

// A ping-pong board with three round markers and a plain score. No game uses it.
class ScoreBoard final : public Component {
 public:
  static constexpr int kStartCount = 3;

  void Describe(Fields& fields) override;
  int Score() const { return _score; }
  void SetScore(int value);
  int Count() const { return count; }

  void ResetGame();
  // Marks one more marker as used, in turn, while any is left.
  void CountDown();
  void PlayerWin();
  void PlayerFail();
  void ResetEmo();

 private:
  void SetUp() override;

  Ref<Text> ScoreTxt;
  Ref<ComputerIcon> Computer, Player;
  std::vector<Ref<GameRoundCount>> Counts;
  int _score = 0;
  int count = kStartCount;
};

}  // namespace kiru
