/*
 * Checks the frame around the mini-games, from hub to result page to medal shelf, with a small
 * game of taps in place of a real one. The fixture points the game's table row at another scene
 * and adds a TapGame to it on load. The game counts down, scores each tap on the board and shows
 * the result after the last round; WinGold drives exactly that stretch.
 */
#include "engine/assets/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/script.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/data/data_manager.h"
#include "framework/save/player_manager.h"
#include "framework/util/while_alive.h"
#include "minigames/frame/game_pictures.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/game_test.h"
#include "minigames/result/game_result_page.h"
#include "minigames/widgets/baseball_score_board.h"
#include "minigames/widgets/game_start_count_down.h"

namespace kiru {
namespace {

constexpr int kClubhouse = 11;
constexpr int kGame = MiniGameId::kPingPong;

// Stands in for a real game, so that the frame is tested apart from any game's rules.
class TapGame final : public Script, public IMiniGame {
 public:
  int GameId() const override { return kGame; }
  void DoBack() override { MiniGameManager::Instance().ExitMiniGame(); }
  void DoRestart() override {
    // The reset runs later, from the handle, so it is bound to this game's life and not to a bare
    // pointer.
    MiniGameManager::Instance().ShowResetHandle(WhileAlive(*this, [this] { Reset(); }));
  }

  bool playing = false;

 private:
  void OnStart() override {
    GameResultPage::Check();
    board_ = GetNode().Require<BaseballScoreBoard>("board");
    GetNode().Require<Button>("player")->onClick.Add(this, &TapGame::Score);
    Reset();
  }
  void Reset() {
    board_->ResetView();
    board_->ResetAllScore();
    // Only the end of the countdown sets playing, and WinGold waits for it before its first tap.
    GetNode().Require<GameStartCountDown>("countdown")->StartCountdown(0, true, [this] { playing = true; });
  }
  void Score() {
    board_->SetScore(board_->round, false);
    // The round is read after SetScore, so the tap that fills the board also ends the game and
    // opens the result page.
    playing = board_->round < BaseballScoreBoard::MAX_SCORE_NUM;
    if (playing) return;
    GameResultPage::Instance()->ShowResult(this, board_->realScore, Player().BestOf(kGame),
                                           board_->GetRankByScore());
  }

  Ref<BaseballScoreBoard> board_;
};

class RoundTripTest : public GameTest {
 protected:
  void SetUp() override {
    Venue(kClubhouse);
    // The row must be changed before the game is entered, as its scene name decides what gets
    // loaded.
    Tables().p_miniGame.Dict.At(kGame).sceneName = "tap-game";
    // Added after the venue is entered, because the listener puts a TapGame into whichever scene
    // loads next without looking at its name.
    Scenes().sceneLoaded.Add(&Scenes(),
                             [this](Scene& scene) { game = scene.Roots().back()->Add<TapGame>(); });
  }
  void WinGold() {
    Until("the countdown", [this] { return game && game->playing; });
    while (game->playing) Tap("ui/player");
    EXPECT_EQ(AwaitResult().rank, 1);
  }

  // Nothing here clears this by hand: it turns false when the game it refers to is gone, which the
  // tests use to see that the game was left.
  Ref<TapGame> game;
};

TEST_F(RoundTripTest, FromTheHubToAMedalOnTheShelfByTouchAlone) {
  Tap("tr/btn_game");
  Tap(Until("games/Content/item_1"));
  Until("UIGameIntro");
  EXPECT_FALSE(FindActive("UIAllGames"));
  WinGold();
  EXPECT_FALSE(FindActive("UIKiruInteract"));
  // The second gold comes from a restart inside the same visit, so both medals are still to be
  // shown when the child goes back.
  Restart();
  WinGold();
  GoBack();

  EXPECT_FALSE(game);
  EXPECT_TRUE(FindActive("UIKiruInteract"));
  Until("UIGetMedal", 1);
  Wait(3.5f);
  EXPECT_FALSE(FindActive("UIGetMedal")) << "two golds fly as one";

  // Starting again makes the counts below come from what was saved: two wins, two golden medals.
  Relaunch();
  EXPECT_EQ(Medals(kGame).golden, 2);
  EXPECT_EQ(Best(kGame), 5);
  Venue(kClubhouse);
  Tap("tr/btn_game");
  EXPECT_EQ(Until("medals/Content/item_0/item_1/item_0")->Require<Image>()->GetSprite(),
            MedalPicture(MiniGameRow(kGame), 0));
}

TEST_F(RoundTripTest, TheDriverFindsItsWayOutOfAGame) {
  Game(kGame);
  // Asking for a game while one is open makes the driver leave the first by itself. Map then has
  // to do the same from under a result page.
  Game(kGame);
  WinGold();
  Map();
  EXPECT_FALSE(game);
  EXPECT_FALSE(IsResultShown());
}

}  // namespace
}  // namespace kiru
