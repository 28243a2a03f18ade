#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "drive/target.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "minigames/clumsy_child.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/game_test.h"
#include "minigames/widgets/baseball_score_board.h"
#include "minigames/widgets/game_start_count_down.h"

namespace kiru {
namespace {

constexpr int kGame = MiniGameId::kBasketball;
constexpr float kSwipeSeconds = 0.3f;
constexpr float kSwipeLength = 300;  // Pixels upwards, at the tests' 1280 x 720.

class BasketballTest : public GameTest {
 protected:
  Ref<Node> Ball() { return RequireActive("spot/ball"); }
  Ref<BasketballScoreboard> Board() { return RequireActive("ui/board")->Require<BasketballScoreboard>(); }
  Pixel BallPixel() { return PixelOf(Ball()->Position(), *Ball()); }

  bool IsReady() {
    const Ref<Node> ball = FindActive("spot/ball");
    if (!ball || IsResultShown()) return false;
    return !ball->Require<Body>()->IsSimulated() && ball->Require<SpriteRenderer>()->GetColor().a == 1 &&
           !RequireActive("ui/countdown")->Require<GameStartCountDown>()->ifCountingDown;
  }
  void AwaitReady() {
    Wait(0.1f);  // The countdown starts a moment after the ball is back.
    Until("the ball to be ready", [this] { return IsReady(); });
  }
  // From the ball, `dx` pixels to the side for every `kSwipeLength` upwards.
  void Swipe(float dx, float up = kSwipeLength) {
    const Pixel from = BallPixel();
    Drag(from, Pixel{from.x + dx, from.y - up}, kSwipeSeconds);
  }
  // One throw, played to its end.
  void Throw(float dx) {
    AwaitReady();
    const int before = Board()->round;
    Swipe(dx);
    Until("the throw to be booked", [&] { return IsResultShown() || Board()->round > before; });
  }
  std::vector<bool> Crosses() {
    std::vector<bool> crosses;
    for (const Ref<Node>& mark : RequireActive("ui/board")->Require("score")->Children()) {
      if (mark->IsActive()) crosses.push_back(mark->Require("ban")->IsActive());
    }
    return crosses;
  }
};

TEST_F(BasketballTest, FiveStraightSwipesWinGoldAndFiveWideOnesWinNothing) {
  Game(kGame);
  for (int i = 0; i < 5; ++i) Throw(0);
  Result result = AwaitResult();
  EXPECT_EQ(result.rank, 1);
  EXPECT_EQ(result.score, 5);
  // A finger that sweeps up the page throws no sixth ball behind it.
  Swipe(0);
  Wait(2);
  EXPECT_FALSE(Ball()->Require<Body>()->IsSimulated());
  EXPECT_EQ(Board()->round, 5);

  Restart();
  EXPECT_THAT(Crosses(), testing::IsEmpty()) << "the marks are cleared";
  for (int i = 0; i < 5; ++i) Throw(i % 2 == 0 ? kSwipeLength : -kSwipeLength);
  EXPECT_THAT(Crosses(), testing::Each(true));
  result = AwaitResult();
  EXPECT_EQ(result.rank, 4);
  EXPECT_EQ(result.score, 0);
  EXPECT_EQ(result.best, 5);

  GoBack();
  Relaunch();
  EXPECT_EQ(Medals(kGame).golden, 1);
  EXPECT_EQ(Best(kGame), 5);
}

// A quarter of the way to the side still counts as upright; more flies wide.
TEST_F(BasketballTest, OnlyNearlyUprightSwipesGoStraightUp) {
  Game(kGame);
  const std::vector<std::pair<float, bool>> swipes = {
      {0.2f, false}, {-0.2f, false}, {0.4f, true}, {-0.4f, true}};
  std::vector<bool> misses;
  for (const auto& [slant, missed] : swipes) {
    Throw(slant * kSwipeLength);
    misses.push_back(missed);
  }
  EXPECT_EQ(Crosses(), misses);
}

TEST_F(BasketballTest, TheFingerShowsTheSwipeOnlyWhileABallWaitsForIt) {
  Game(kGame);
  Ref<Node> hint;
  for (const Ref<Node>& root : Ball()->GetScene()->Roots()) {
    if (root->Name() == "hint") hint = root;
  }
  ASSERT_TRUE(hint);
  const auto hinted = [&] { return hint->IsActive(); };
  Until("the countdown",
        [this] { return RequireActive("ui/countdown")->Require<GameStartCountDown>()->ifCountingDown; });
  EXPECT_FALSE(hinted()) << "not over the countdown";
  AwaitReady();
  Step();
  EXPECT_TRUE(hinted());

  const Pixel from = BallPixel();
  Down(0, from);
  Move(0, Pixel{from.x, from.y - 40});
  EXPECT_FALSE(hinted()) << "not under the finger that swipes";
  Move(0, Pixel{from.x, from.y - kSwipeLength});
  Up(0);
  Wait(0.5f);
  EXPECT_FALSE(hinted()) << "not while the ball flies";
  AwaitReady();
  Step();
  EXPECT_TRUE(hinted()) << "back with the next ball";
}

TEST_F(BasketballTest, SwipesThatDoNotClimbOrComeTooEarlyThrowNothing) {
  Game(kGame);
  // During the countdown.
  Drag(BallPixel(), Pixel{BallPixel().x, BallPixel().y - kSwipeLength}, kSwipeSeconds);
  AwaitReady();
  // Too short, downwards, and a tap.
  Swipe(0, 100);
  Swipe(0, -kSwipeLength);
  Tap(BallPixel());
  Wait(2);
  EXPECT_EQ(Board()->round, 0);
  EXPECT_FALSE(Ball()->Require<Body>()->IsSimulated());

  // A second finger while the first swipes, and swipes while the ball flies.
  const Pixel from = BallPixel();
  Down(0, from);
  Down(1, Pixel{from.x + 200, from.y});
  Glide(0, Pixel{from.x, from.y - kSwipeLength}, kSwipeSeconds);
  Up(0);
  Glide(1, Pixel{from.x + 200, from.y - kSwipeLength}, kSwipeSeconds);
  Up(1);
  Drag(from, Pixel{from.x, from.y - kSwipeLength}, kSwipeSeconds);
  Until("the throw to be booked", [&] { return Board()->round > 0; });
  Wait(4);
  EXPECT_EQ(Board()->round, 1);
}

// A slanted throw lands in view and rolls out of it; a wide one flies out. Each is booked once, as a miss.
TEST_F(BasketballTest, AThrowThatLandsOrFliesOutOfViewIsBookedOnce) {
  Game(kGame);
  for (const float dx : {0.3f * kSwipeLength, -3 * kSwipeLength}) {
    Throw(dx);
    Wait(4);
  }
  EXPECT_EQ(Board()->round, 2);
  EXPECT_THAT(Crosses(), testing::ElementsAre(true, true));
}

// The last throw lands while the child is on the way out: it is not booked, and no page opens.
TEST_F(BasketballTest, LeavingDuringTheLastThrowBooksNothingAndShowsNoResult) {
  // With this seed the interstitial on the way out keeps the scene alive long after the ball has landed.
  unrulyAds = true;
  options.seed = 5;
  Game(kGame);
  for (int i = 0; i < 4; ++i) Throw(0);
  AwaitReady();
  Swipe(0);
  Until("the ball to have nearly faded",
        [this] { return Ball()->Require<SpriteRenderer>()->GetColor().a < 0.1f; });
  Tap("ui/back");
  Until("the way back", [this] {
    EXPECT_FALSE(IsResultShown());
    return !MiniGameManager::Instance().PlayedGame();
  });
  EXPECT_FALSE(IsResultShown());
  EXPECT_EQ(Medals(kGame).golden, 0);
}

// A child who swipes 0.3 s after the ball is ready, from 40 pixels off the ball to 40 pixels off straight up.
TEST_F(BasketballTest, ALateAndClumsyChildUsuallyWinsAMedal) {
  Game(kGame);
  std::vector<int> ranks;
  for (uint64_t seed = 1; seed <= 5; ++seed) {
    ClumsyChild child(seed);
    while (!IsResultShown()) {
      AwaitReady();
      Wait(ClumsyChild::kReactionSeconds);
      const Pixel ball = BallPixel();
      const int before = Board()->round;
      Drag(child.Off(ball), child.Off(Pixel{ball.x, ball.y - kSwipeLength}), kSwipeSeconds);
      Until("the throw to be booked", [&] { return IsResultShown() || Board()->round > before; });
    }
    ranks.push_back(AwaitResult().rank);
    Restart();
  }
  RecordProperty("ranks", testing::PrintToString(ranks));
  EXPECT_GE(std::count_if(ranks.begin(), ranks.end(), [](int rank) { return rank < 4; }), 4)
      << testing::PrintToString(ranks);
}

}  // namespace
}  // namespace kiru
