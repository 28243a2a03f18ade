/*
 * Flicks a football at a goal with a moving keeper and checks which kicks count, how the keeper's
 * speed follows the goals and what is kept afterwards. A kick waits for the ball to lie on the
 * spot with no countdown running, then drags a finger from the ball to a target given in world
 * units and turned into pixels. Tests follow the game through its state, from WAIT_TOUCH through
 * the flight to END and back, and through the board, where `round` counts booked kicks and
 * `realScore` goals. Some tests move or add colliders in the live scene to bring about rare
 * landings.
 */
#include <cmath>

#include "engine/anim/armature.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "minigames/clumsy_child.h"
#include "minigames/football/football_game.h"
#include "minigames/game_test.h"
#include "minigames/widgets/baseball_score_board.h"
#include "minigames/widgets/game_start_count_down.h"

namespace kiru {
namespace {

constexpr int kClubhouse = 11;
constexpr int kGame = MiniGameId::kFootball;
constexpr float kGoalHeight = 2.5f;  // Where a kick is aimed, between the posts.
constexpr float kAimSide = 2.2f;     // The side of the goal away from the keeper.

class FootballTest : public GameTest {
 protected:
  void SetUp() override {
    Venue(kClubhouse);
    Game(kGame);
  }

  static Ref<FootballGame> Play() { return Scenes().FindComponent<FootballGame>(); }
  // Found by its football type but handed out as the baseball board, whose `round` and `realScore`
  // are what these tests read.
  static Ref<BaseballScoreBoard> Board() { return Scenes().FindComponent<FootballScoreBoard>(); }
  static Ref<Node> Ball() { return Scenes().FindNode("ball"); }
  static float KeeperX() { return Scenes().FindNode("keeper")->Position().x; }
  static bool CountingDown() {
    const Ref<GameStartCountDown> countdown = Scenes().FindComponent<GameStartCountDown>();
    return countdown && countdown->ifCountingDown;
  }

  void AwaitSpot() {
    // An empty Play() just keeps the wait going, so this may be called while the game is still
    // loading.
    Until("the ball on the spot",
          [] { return Play() && Play()->State() == FootballGame::GState::WAIT_TOUCH && !CountingDown(); });
  }
  void AwaitBooking(int kicks) {
    // Waits for exactly this number, so it has to be called before a further kick can be booked.
    Until("the kick to be booked", [kicks] { return Board()->round == kicks; });
  }

  Pixel At(Vec2 world) const { return PixelOf(world, *Ball()); }
  Pixel OnTheBall() const { return At(Vec2(Ball()->Position())); }
  // The far side of the goal from where the keeper is.
  Pixel AwayFromTheKeeper() const { return At({KeeperX() > 0 ? -kAimSide : kAimSide, kGoalHeight}); }

  void Flick(Pixel from, Pixel to, int finger = 1) {
    Down(finger, from);
    Glide(finger, to, 0.12f);
    Up(finger);
  }
  void Kick(Pixel to) {
    // `to` was worked out by the caller before this wait, so the keeper may have moved on by the
    // time the finger flicks.
    AwaitSpot();
    Flick(OnTheBall(), to);
  }
  void KickWide() { Kick(At({-9, -1.5f})); }
};

TEST_F(FootballTest, KicksAwayFromTheKeeperWinGoldWideOnesNothingAndBothAreKept) {
  for (int kick = 0; kick < 5; ++kick) Kick(AwayFromTheKeeper());
  Result result = AwaitResult();
  EXPECT_EQ(result.rank, 1);
  EXPECT_EQ(result.score, 5);

  Restart();
  for (int kick = 0; kick < 5; ++kick) KickWide();
  result = AwaitResult();
  EXPECT_EQ(result.rank, 4);
  EXPECT_EQ(result.score, 0);
  EXPECT_EQ(result.best, 5);
  GoBack();
  EXPECT_FALSE(Play());

  Relaunch();
  EXPECT_EQ(Medals(kGame).golden, 1);
  EXPECT_EQ(Best(kGame), 5);
}

TEST_F(FootballTest, TheGoalAndTheEdgesAreWhereTheyShowOnATabletAndAWidePhone) {
  for (const auto [width, height] : {std::pair{1024, 768}, std::pair{2520, 1080}}) {
    // The new size needs a fresh launch, because SetUp has already opened the game at the default
    // one.
    options.width = width;
    options.height = height;
    Launch();
    Venue(kClubhouse);
    Game(kGame);
    Kick(AwayFromTheKeeper());
    AwaitBooking(1);
    EXPECT_EQ(Board()->realScore, 1) << width << "x" << height;
    KickWide();
    Until("the wide ball to leave the view", [] { return Board()->round == 2; });
    // Looked at right after the booking, before another step can move the ball: a wide kick is
    // booked once it is out of view.
    EXPECT_FALSE(Camera::Main()->WorldView().Contains(Vec2(Ball()->Position()))) << width << "x" << height;
  }
}

TEST_F(FootballTest, EachGoalHurriesTheKeeperAMissDoesNotAndARestartCalmsHim) {
  Kick(AwayFromTheKeeper());
  AwaitBooking(1);
  EXPECT_EQ(Board()->realScore, 1);
  // One goal adds 1 to the speed. The miss that follows must leave it there, and the three goals
  // after that bring it to 4 above the base.
  EXPECT_EQ(Play()->KeeperSpeed(), FootballGame::KEEPER_MOVE_SPEED + 1);
  KickWide();
  AwaitBooking(2);
  EXPECT_EQ(Board()->realScore, 1);
  EXPECT_EQ(Play()->KeeperSpeed(), FootballGame::KEEPER_MOVE_SPEED + 1);
  for (int kick = 2; kick < 5; ++kick) Kick(AwayFromTheKeeper());
  EXPECT_EQ(AwaitResult().score, 4);
  EXPECT_EQ(Play()->KeeperSpeed(), FootballGame::KEEPER_MOVE_SPEED + 4);
  Restart();
  EXPECT_EQ(Play()->KeeperSpeed(), FootballGame::KEEPER_MOVE_SPEED);
}

TEST_F(FootballTest, AKickStraightAtTheKeeperIsSaved) {
  AwaitSpot();
  // Aimed after the wait, so the flick goes to where the keeper stands at that moment.
  Flick(OnTheBall(), At({KeeperX(), kGoalHeight}));
  AwaitBooking(1);
  EXPECT_EQ(Board()->realScore, 0);
}

// A ledge where the ball comes to rest without touching the net or the ground, as it might on the frame.
TEST_F(FootballTest, ABallThatComesToRestUndecidedIsAMissAfterAWhile) {
  AwaitSpot();
  // Keeps him from saving the kick through the middle, which has to come down on the ledge.
  Until("the keeper out of the middle", [] { return std::abs(KeeperX()) > 2.5f; });
  Flick(OnTheBall(), At({0, kGoalHeight}));
  // The ledge is put in only when the ball is already above it; earlier, the ball would hit it
  // from below on its way up.
  Until("the ball above the ledge", [] { return Ball()->Position().y > 2.8f; });
  const Ref<Node> ledge = Node::Make("ledge", Scenes().FindNode("goal"));
  // Placed under the ball's current x, with its surface at about 2.3: the centre at 2.2 plus half
  // of the 0.2 thickness.
  ledge->SetPosition({Ball()->Position().x, 2.2f, 0});
  const Ref<BoxCollider> shelf = ledge->Add<BoxCollider>();
  shelf->SetSize({4, 0.2f});
  shelf->SetSolid(true);
  Until("the ball to land", [] { return Ball()->Position().y < 2.8f; });
  Wait(0.5f);
  // The ball has just landed, so a booking now would mean that the game did not wait for it to
  // come to rest.
  EXPECT_EQ(Board()->round, 0) << "booked while it was still settling";
  AwaitBooking(1);
  EXPECT_EQ(Board()->realScore, 0);
  // Still above the ledge's centre, so the miss came from lying still and not from reaching the
  // ground.
  EXPECT_GT(Ball()->Position().y, 2.2f) << "it fell off the ledge instead";
}

// The net moved into the path of a wide kick: the ball drops into it, and rolls off it out of the view.
TEST_F(FootballTest, AGoalThatRollsOutOfTheViewIsBookedOnceAsAGoal) {
  const Ref<Node> net = Scenes().FindNode("goal/inside");
  // Moved to x 6, where the kick below is aimed, and made small enough for the ball to roll off
  // its side.
  net->SetPosition({6, -2.6f, 0});
  net->Require<BoxCollider>()->SetSize({1, 0.4f});
  Kick(At({6, 0}));
  AwaitBooking(1);
  EXPECT_EQ(Board()->realScore, 1);
  // The goal is booked when the ball has gone from view, not at the moment it touches the net.
  EXPECT_FALSE(Camera::Main()->WorldView().Contains(Vec2(Ball()->Position()))) << "it stayed in view";
  // Leaves time for a second booking of the same ball to show up, were there one.
  Wait(2.5f);
  EXPECT_EQ(Board()->round, 1);
}

TEST_F(FootballTest, AFingerBesideTheBallOrAShortDragDoesNotKick) {
  AwaitSpot();
  const Vec2 ball = Vec2(Ball()->Position());
  // A flick that begins 1.2 units to the side does not take hold of the ball, however good its
  // aim.
  Flick(At(ball + Vec2(1.2f, 0)), At({0, kGoalHeight}));  // beside the ball
  // Begins on the ball but ends 1.3 units above it, which is too near to count as a kick.
  Flick(OnTheBall(), At(ball + Vec2(0, 1.3f)));           // within reach of the ball
  Wait(1);
  EXPECT_EQ(Play()->State(), FootballGame::GState::WAIT_TOUCH);
  EXPECT_EQ(Board()->round, 0);
}

TEST_F(FootballTest, TouchesDuringTheCountdownTheFlightAndThePauseAreIgnored) {
  // Makes sure that the loop below runs at least once.
  Until("the countdown", [] { return CountingDown(); });
  while (CountingDown()) Flick(OnTheBall(), At({0, kGoalHeight}));
  AwaitSpot();
  EXPECT_EQ(Board()->round, 0);

  // A second finger on the ball while the first one holds it, and more fingers in flight and afterwards.
  Down(1, OnTheBall());
  Down(2, OnTheBall());
  // The second finger reaches the goal first but must not kick; the ball belongs to the finger
  // that touched it first.
  Glide(2, AwayFromTheKeeper(), 0.12f);
  Glide(1, AwayFromTheKeeper(), 0.12f);
  Up(1);
  Up(2);
  EXPECT_EQ(Play()->State(), FootballGame::GState::UP) << "the first finger kicks";
  while (Board()->round == 0) Flick(OnTheBall(), At({0, kGoalHeight}), 3);
  // The loop kept flicking during the whole flight, and the ball was still booked a single time.
  EXPECT_EQ(Board()->round, 1);
  while (Play()->State() == FootballGame::GState::END) Flick(OnTheBall(), At({0, kGoalHeight}), 3);
  // Flicks in the pause after the kick neither book another one nor start the next ball early.
  EXPECT_EQ(Board()->round, 1);
  EXPECT_EQ(Play()->State(), FootballGame::GState::WAIT_TOUCH);
}

TEST_F(FootballTest, ManyFingersAndLeavingInFlightBreakNothing) {
  Monkey(1800);
  if (!Play()) Game(kGame);  // It may have played to the end, or gone.
  // Needed when the random touches have ended the match, because no ball returns to the spot
  // behind the result page.
  if (IsResultShown()) Restart();
  AwaitSpot();
  Flick(OnTheBall(), AwayFromTheKeeper());
  Map();
  EXPECT_FALSE(Play());
  Game(kGame);
  // Five wide kicks have to fill a whole match; a kick carried over from the abandoned one would
  // end it too soon.
  for (int kick = 0; kick < 5; ++kick) KickWide();
  EXPECT_EQ(AwaitResult().rank, 4);
}

// Each kick begins 0.3 s after the child has seen where the keeper is, with the finger 40 pixels off.
TEST_F(FootballTest, AChildWhoKicksLateAndCrookedUsuallyWinsAMedal) {
  int medals = 0;
  constexpr int kSeeds = 6;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    ClumsyChild child(seed);
    for (int kick = 0; kick < 5; ++kick) {
      AwaitSpot();
      // Taken before the reaction time passes, so the kick goes by where the keeper was 0.3 s
      // earlier.
      const Pixel aim = AwayFromTheKeeper();
      Wait(ClumsyChild::kReactionSeconds);
      Flick(child.Off(OnTheBall()), child.Off(aim));
      Until("the kick to be over", [] {
        return Play()->State() != FootballGame::GState::UP && Play()->State() != FootballGame::GState::DOWN;
      });
    }
    const Result result = AwaitResult();
    std::printf("football, child %d: %d goals, rank %d\n", seed, result.score, result.rank);
    if (result.rank < 4) ++medals;
    Restart();
  }
  // Five of the six children must win a medal, which means a rank below 4.
  EXPECT_GE(medals, kSeeds - 1);
}

}  // namespace
}  // namespace kiru
