#pragma once

#include <string>

#include "drive/play_test.h"
#include "minigames/frame/game_ids.h"
#include "minigames/frame/medal_store.h"

namespace kiru {

// The frame round a game, played by touch:
//
//   TEST_F(ArcheryTest, FiveHitsWinGold) {
//     Game(MiniGameId::kArchery);
//     ...
//     const Result result = AwaitResult();
//     EXPECT_EQ(result.rank, 1);
//     GoBack();
//     Relaunch();
//     EXPECT_EQ(Medals(MiniGameId::kArchery).golden, 1);
//   }
class GameTest : public PlayTest {
 protected:
  // As the page shows them once it has finished counting.
  struct Result {
    int rank = 0;  // 4 is no medal.
    int score = 0;
    int best = 0;
  };

  bool IsResultShown() const;
  // Waits for the result page, and then for its numbers to stand still.
  Result AwaitResult(float seconds = 120);
  // Drags the reward that the hand offers next to the athlete whom the page points out.
  void RewardWinner();
  // Each presses its button on the result page, after the one reward that a win asks for. Restart returns
  // once the game has been told to reset; GoBack once the loading cover has gone, and medals may still fly.
  void Restart();
  void GoBack();
  // Starts the app afresh on the same saves, and waits until it has read them.
  void Relaunch();

  static GameData Medals(int gameId);
  static int Best(int gameId);

 private:
  void PressOnResultPage(const std::string& button);
};

}  // namespace kiru
