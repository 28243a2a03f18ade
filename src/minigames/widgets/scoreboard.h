#pragma once

#include "engine/scene/component.h"

namespace kiru {

class ScoreBoardPlayer;

// A board with three lives, a score and a face. No game uses it yet.
class Scoreboard final : public Component {
 public:
  static constexpr int kLives = 3;

  int Score() const { return score; }
  void SetScore(int value);
  // The lives that are left.
  int Count() const { return count; }
  void SetCount(int value);
  void ResetView();

  void OnNormal();
  void OnFail();
  void OnScore();

 private:
  void SetUp() override;
  void renderCount();

  Ref<ScoreBoardPlayer> emo;
  int score = 0;
  int count = kLives;
};

}  // namespace kiru
