/*
 * Swipes at balls on a tee and checks how the game books, ranks and keeps the catches. A swing
 * first waits until the game stands by with no countdown running, then draws a stroke from below
 * the tee at a chosen angle. The scoreboard tells what came of it: `round` rises when a ball is
 * booked, Count() gives the balls left and `realScore` the catches. A match takes five balls,
 * after which the result page opens.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "minigames/baseball/baseball_game.h"
#include "minigames/clumsy_child.h"
#include "minigames/game_test.h"
#include "minigames/widgets/baseball_score_board.h"
#include "minigames/widgets/game_start_count_down.h"

namespace kiru {
namespace {

constexpr int kClubhouse = 11;
constexpr int kGame = MiniGameId::kBaseball;
constexpr Vec2 kBelowTheTee{-2, -2.2f};  // Where a swipe begins.

class BaseballTest : public GameTest {
 protected:
  void SetUp() override {
    Venue(kClubhouse);
    Game(kGame);
  }

  // Looked up anew on every call, so it turns empty once the game has been left; tests use that to
  // see that it is gone.
  static Ref<BaseballGame> Play() { return Scenes().FindComponent<BaseballGame>(); }
  static Ref<BaseballScoreBoard> Board() { return Scenes().FindComponent<BaseballScoreBoard>(); }
  static bool CountingDown() {
    const Ref<GameStartCountDown> countdown = Scenes().FindComponent<GameStartCountDown>();
    // No countdown in the scenes counts as not counting down.
    return countdown && countdown->ifCountingDown;
  }

  void AwaitBall() {
    // The countdown is checked besides the state because swipes made during it are ignored, and a
    // swing lost that way would leave the match a ball short.
    Until("the ball on the tee",
          [] { return Play() && Play()->State() == BaseballGame::GameState::STANDBY && !CountingDown(); });
  }

  // A swipe of this length in pixels, at this angle from straight up (positive to the right).
  static Pixel Towards(Pixel from, float degrees, float pixels) {
    // Pixel y grows downwards, so upwards is a subtraction. At 30 degrees, 300 pixels end 150 to
    // the right and about 260 higher up.
    return {from.x + pixels * std::sin(Radians(degrees)), from.y - pixels * std::cos(Radians(degrees))};
  }
  // Starts from a place in the world, so the swipe begins at the same spot beside the tee on every
  // screen size.
  Pixel Start(Vec2 world = kBelowTheTee) const { return PixelOf(world, Play()->GetNode()); }

  void Swipe(Pixel from, Pixel to, int finger = 1) {
    Down(finger, from);
    Glide(finger, to, 0.15f);
    Up(finger);
  }
  void Swing(float degrees, float pixels = 300) {
    AwaitBall();
    Swipe(Start(), Towards(Start(), degrees, pixels));
  }
  void SwingFive(float degrees) {
    for (int pitch = 0; pitch < 5; ++pitch) Swing(degrees);
  }
};

TEST_F(BaseballTest, StraightSwingsWinGoldSlantedOnesNothingAndBothAreKept) {
  SwingFive(0);
  Result result = AwaitResult();
  EXPECT_EQ(result.rank, 1);
  EXPECT_EQ(result.score, 5);

  Restart();
  SwingFive(40);
  result = AwaitResult();
  // Rank 4 brings no medal, which is how the child's test further down counts it.
  EXPECT_EQ(result.rank, 4);
  EXPECT_EQ(result.score, 0);
  EXPECT_EQ(result.best, 5);
  GoBack();
  EXPECT_FALSE(Play());

  Relaunch();
  EXPECT_EQ(Medals(kGame).golden, 1);
  EXPECT_EQ(Best(kGame), 5);
}

TEST_F(BaseballTest, AStrayBallIsBookedAsItLeavesTheViewOnATabletAndAWidePhone) {
  for (const auto [width, height] : {std::pair{1024, 768}, std::pair{2520, 1080}}) {
    // SetUp has already opened the game at the default size, so the app is launched again and led
    // back to it.
    options.width = width;
    options.height = height;
    Launch();
    Venue(kClubhouse);
    Game(kGame);
    Swing(30);
    // Its place in the last frame before it was booked, which is just inside an edge.
    const Ref<Node> ball = Scenes().FindNode("ball");
    Vec2 last{};
    for (int frame = 0; Board()->round == 0; ++frame) {
      // Ends the test instead of looping forever if the ball is never booked.
      ASSERT_LT(frame, 600);
      last = Vec2(ball->Position());
      Step();
    }
    const Rect view = Camera::Main()->WorldView();
    // The distance in world units to the nearest of the left, right and lower edges.
    const float toEdge = std::min({last.x - view.min.x, view.max.x - last.x, last.y - view.min.y});
    EXPECT_LT(toEdge, 0.5f) << width << "x" << height << ": booked at " << last.x << ", " << last.y;
  }
}

TEST_F(BaseballTest, TheRankFollowsTheCatches) {
  struct Case {
    int catches;
    int rank;
  };
  for (const Case& game : {Case{4, 2}, Case{1, 3}}) {
    // Five degrees is still caught and -30 is not. With 4 catches, pitches 0 to 3 go up at 5
    // degrees and pitch 4 strays.
    for (int pitch = 0; pitch < 5; ++pitch) Swing(pitch < game.catches ? 5 : -30);
    const Result result = AwaitResult();
    EXPECT_EQ(result.score, game.catches);
    EXPECT_EQ(result.rank, game.rank) << game.catches << " catches";
    Restart();
  }
}

TEST_F(BaseballTest, ShortFlatOrHighSwipesLeaveTheBallWaiting) {
  AwaitBall();
  Swipe(Start(), Towards(Start(), 0, 20));                       // too short
  Swipe(Start(), Towards(Start(), 80, 300));                     // too flat
  Swipe(Start(), Towards(Start(), 180, 300));                    // downwards
  Swipe(Start({-2, 2.3f}), Towards(Start({-2, 2.3f}), 0, 300));  // from the top of the screen
  // Gives a ball that was hit after all the time to leave the tee before the state is checked.
  Wait(1);
  EXPECT_EQ(Play()->State(), BaseballGame::GameState::STANDBY);
  EXPECT_EQ(Board()->Count(), 5);

  // At 50 degrees the swipe is steep enough to hit the ball, unlike the one at 80, but too slanted
  // for a catch.
  Swipe(Start(), Towards(Start(), 50, 300));
  Until("the stray ball to be booked", [this] { return Board()->round == 1; });
  EXPECT_EQ(Board()->realScore, 0);
  EXPECT_EQ(Board()->Count(), 4);
}

TEST_F(BaseballTest, SwipesDuringTheCountdownAreIgnored) {
  // Without a running countdown the loop below would not swipe at all and the test would prove
  // nothing.
  ASSERT_TRUE(CountingDown());
  while (CountingDown()) Swipe(Start(), Towards(Start(), 0, 300));
  AwaitBall();
  EXPECT_EQ(Board()->Count(), 5);
  EXPECT_EQ(Board()->round, 0);
}

TEST_F(BaseballTest, TwoFingersSwingOnceAtEachBallAndTheGameStillEnds) {
  for (int pitch = 0; pitch < 5; ++pitch) {
    AwaitBall();
    const Pixel left = Start({-2.6f, -2.2f});
    const Pixel right = Start({-1.4f, -2.2f});
    Down(1, left);
    Down(2, right);
    Glide(1, Towards(left, 0, 300), 0.15f);
    Up(1);
    Glide(2, Towards(right, 0, 300), 0.15f);
    Up(2);
    // Checked as soon as both fingers are up: 4 after the first pitch, 0 after the last. A second
    // swing at the same ball would take one more.
    EXPECT_EQ(Board()->Count(), 4 - pitch);
  }
  const Result result = AwaitResult(30);
  EXPECT_EQ(result.score, 5);
  EXPECT_EQ(Board()->Count(), 0);
}

TEST_F(BaseballTest, ManyFingersAndLeavingInFlightBreakNothing) {
  Monkey(1800);
  if (!Play()) Game(kGame);  // It may have played to the end, or gone.
  // Comes after the game is surely open, since a match that has ended needs a restart before a
  // ball is teed up again.
  if (IsResultShown()) Restart();
  AwaitBall();
  Swipe(Start(), Towards(Start(), 40, 300));
  Map();
  EXPECT_FALSE(Play());
  Game(kGame);
  // A full score after leaving in flight shows that nothing of the abandoned ball reached the new
  // match.
  SwingFive(0);
  EXPECT_EQ(AwaitResult().score, 5);
}

// Swipes of a child's length, each begun 0.3 s after the ball is ready and ending 40 pixels off.
TEST_F(BaseballTest, AChildWhoSwipesLateAndCrookedUsuallyWinsAMedal) {
  int medals = 0;
  constexpr int kSeeds = 6;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    ClumsyChild child(seed);
    for (int pitch = 0; pitch < 5; ++pitch) {
      AwaitBall();
      Wait(ClumsyChild::kReactionSeconds);
      const Pixel from = child.Off(Start());
      const float length = child.random.Range(150.0f, 400.0f);
      // The end is aimed from the displaced start, so only the second error tilts the swipe: by at
      // most about 15 degrees at 150 pixels and 6 at 400.
      Swipe(from, child.Off(Towards(from, 0, length)));
    }
    const Result result = AwaitResult();
    std::printf("baseball, child %d: %d catches, rank %d\n", seed, result.score, result.rank);
    if (result.rank < 4) ++medals;
    Restart();
  }
  EXPECT_GE(medals, kSeeds - 1);
}

}  // namespace
}  // namespace kiru
