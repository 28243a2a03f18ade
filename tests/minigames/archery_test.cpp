#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "drive/target.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "minigames/archery/arrow_game.h"
#include "minigames/game_test.h"
#include "minigames/widgets/game_start_count_down.h"

namespace kiru {
namespace {

constexpr int kGame = MiniGameId::kArchery;
// How long the loosed arrow takes to reach the target, as a practised archer knows.
constexpr float kFlightSeconds = 0.12f;
constexpr Pixel kAnywhere{640, 500};

// When a player lets go: `aim` pixels from the middle on the side the target comes from (negative: past it),
// `lateSeconds` after seeing it there, and with or without allowing for the arrow's flight.
struct Archer {
  float aim = 0;
  float lateSeconds = 0;
  bool leads = true;
};

class ArcheryTest : public GameTest {
 protected:
  Ref<ArrowGame> Game() const { return game_; }
  float FrontCamX() const { return front_->GetNode().Position().x; }
  void Enter() {
    GameTest::Game(kGame);
    game_ = Until("game")->Require<ArrowGame>();
    countdown_ = Until("ui/countdown")->Require<GameStartCountDown>();
    front_ = Until("FrontCam")->Require<Camera>();
    near_ = Until("camera")->Require<Camera>();
    target_ = Until("front/target");
    arrow_ = Until("near/arrow");
    board_ = Until("ui/board");
  }
  bool Ready() const {
    return game_ && game_->state == ArrowGame::ArrowState::WAIT && !countdown_->ifCountingDown;
  }
  // Where the target's middle is seen, in pixels from the middle of the screen.
  float TargetFromMiddle() const {
    const Vec2 seen = front_->WorldToScreen(Vec2(target_->Position()));
    return seen.x - near_->WorldToScreen(Vec2(arrow_->Position())).x;
  }

  // One shot: the finger goes down, and lifts as the archer would.
  void Shoot(const Archer& archer) {
    Until(
        "the bow to be ready", [this] { return Ready(); }, 30);
    Down(0, kAnywhere);
    float before = TargetFromMiddle();
    Step();
    while (game_->state == ArrowGame::ArrowState::HOLD) {
      const float now = TargetFromMiddle();
      const float perSecond = (before - now) * 60;
      before = now;
      const float lead = archer.leads ? perSecond * kFlightSeconds : 0;
      if (now <= archer.aim + lead) break;
      Step();
    }
    Wait(archer.lateSeconds);
    Up(0);
    Until(
        "the shot to be booked", [this] { return game_->state != ArrowGame::ArrowState::SHOOT; }, 10);
  }
  void PlayGame(const Archer& archer) {
    for (int shot = 0; shot < ArrowGame::kShots; ++shot) Shoot(archer);
  }
  // The score board's text for a shot, 1 to 6, or the total, 0.
  std::string Board(int index) const { return board_->Child(index + 1)->Require<Text>()->GetText(); }

 private:
  Ref<ArrowGame> game_;
  Ref<GameStartCountDown> countdown_;
  Ref<Camera> front_, near_;
  Ref<Node> target_, arrow_, board_;
};

TEST_F(ArcheryTest, PointsAndRanksGoByTheTable) {
  const std::vector<std::pair<float, int>> points{{0, 10},    {0.139f, 10}, {0.14f, 9}, {0.5f, 6},
                                                  {0.99f, 3}, {1.29f, 1},   {1.3f, 0},  {1.69f, 0}};
  for (const auto& [distance, score] : points) EXPECT_EQ(ArrowGame::PointsAt(distance), score) << distance;
  const std::vector<std::pair<int, int>> ranks{{0, 4},  {1, 4},  {2, 3},  {10, 3},
                                               {11, 2}, {30, 2}, {31, 1}, {60, 1}};
  for (const auto& [total, rank] : ranks) EXPECT_EQ(ArrowGame::RankOf(total), rank) << total;
}

TEST_F(ArcheryTest, ShotWellToGoldThenBadlyToNoMedalThenLeft) {
  Enter();
  PlayGame({});
  const Result gold = AwaitResult();
  EXPECT_EQ(gold.rank, 1);
  EXPECT_GT(gold.score, 50);

  Restart();
  Until(
      "the board to be cleared", [this] { return Board(1).empty() && Board(0) == "00"; }, 5);
  // Lets go at once, long before the target comes: six misses.
  for (int shot = 0; shot < ArrowGame::kShots; ++shot) {
    Until(
        "the bow to be ready", [this] { return Ready(); }, 30);
    Tap(kAnywhere);
  }
  const Result none = AwaitResult();
  EXPECT_EQ(none.rank, 4);
  EXPECT_EQ(none.score, 0);
  EXPECT_EQ(none.best, gold.score);
  EXPECT_EQ(Board(6), "00");
  GoBack();
  EXPECT_FALSE(Game());

  Relaunch();
  EXPECT_EQ(Medals(kGame).golden, 1);
  EXPECT_EQ(Medals(kGame).sliver + Medals(kGame).copper, 0);
  EXPECT_EQ(Best(kGame), gold.score);
}

TEST_F(ArcheryTest, HoldingOnLoosesTheArrowWhenTheTargetHasGone) {
  Enter();
  Until(
      "the bow to be ready", [this] { return Ready(); }, 30);
  Down(0, kAnywhere);
  Until(
      "the target to leave", [this] { return Game()->state != ArrowGame::ArrowState::HOLD; }, 30);
  EXPECT_EQ(Game()->state, ArrowGame::ArrowState::SHOOT);
  Until(
      "the shot to be booked", [this] { return Game()->state == ArrowGame::ArrowState::RoundComplete; }, 5);
  Up(0);
  EXPECT_EQ(Board(1), "00");
  EXPECT_EQ(Game()->shotCount, 2);
}

TEST_F(ArcheryTest, FingersOutOfTurnAreIgnored) {
  Enter();
  // During the countdown.
  Tap(kAnywhere);
  Down(1, kAnywhere);
  Up(1);
  EXPECT_EQ(Game()->state, ArrowGame::ArrowState::WAIT);
  Until(
      "the bow to be ready", [this] { return Ready(); }, 30);
  // A second finger while one draws, lifted first, neither looses nor draws again.
  Down(0, kAnywhere);
  Down(1, Pixel{300, 300});
  Up(1);
  EXPECT_EQ(Game()->state, ArrowGame::ArrowState::HOLD);
  Up(0);
  // A miss, booked once the target has gone by.
  Until(
      "the shot to be booked", [this] { return Game()->state == ArrowGame::ArrowState::RoundComplete; }, 30);
  // While the board waits for the next shot.
  Tap(kAnywhere);
  Tap(Pixel{100, 100});
  EXPECT_EQ(Game()->state, ArrowGame::ArrowState::RoundComplete);
  EXPECT_EQ(Game()->shotCount, 2);
}

// A quick child draws while the arrow is still coming back up for the next shot: the arrow sinks and flies as
// on any other shot, without the rise pulling it back.
TEST_F(ArcheryTest, DrawingWhileTheArrowComesBackDrawsAndLoosesAtOnce) {
  Enter();
  Until(
      "the bow to be ready", [this] { return Ready(); }, 30);
  Tap(kAnywhere);
  Until(
      "the next shot", [this] { return Game()->shotCount == 2 && Ready(); }, 30);
  Down(0, kAnywhere);
  Step(3);
  Up(0);
  EXPECT_EQ(Game()->state, ArrowGame::ArrowState::SHOOT);
  Wait(kFlightSeconds + 0.05f);
  EXPECT_EQ(Game()->state, ArrowGame::ArrowState::NOTSTART) << "the arrow is still on its way";
}

// The stored preference doubles the target's speed; each shot is a little faster than the one before, and a
// restart plays on at the plain speed.
TEST_F(ArcheryTest, TheTargetSpeedsUpShotByShotAndARestartForgetsThePreference) {
  std::filesystem::create_directories(DataFolder());
  std::ofstream(DataFolder() / "preferences.json") << R"({"minigameArrowDifficulty": 2})";
  Enter();
  // Units a second at which the target travels while the bow is drawn.
  const auto drawnSpeed = [this] {
    Until(
        "the bow to be ready", [this] { return Ready(); }, 30);
    Down(0, kAnywhere);
    Step();
    const float from = FrontCamX();
    float seconds = 0;
    for (int frame = 0; frame < 30; ++frame) {
      Step();
      seconds += Time().Delta();
    }
    const float speed = (FrontCamX() - from) / seconds;
    Up(0);
    return speed;
  };
  const std::array<float, ArrowGame::kShots> factors{1, 1, 1.01f, 1.015f, 1.02f, 1.03f};
  std::vector<float> speeds;
  for (int shot = 0; shot < ArrowGame::kShots; ++shot) speeds.push_back(drawnSpeed());
  for (int shot = 0; shot < ArrowGame::kShots; ++shot)
    EXPECT_NEAR(speeds[shot] / speeds[0], factors[shot], 0.002f) << "shot " << shot + 1;
  AwaitResult();
  Restart();
  EXPECT_NEAR(drawnSpeed() / speeds[0], 0.5f, 0.002f);
}

TEST_F(ArcheryTest, AfterRandomFingersTheGameStillEndsWithSixShotsBooked) {
  Enter();
  Monkey(60 * 25);
  while (!IsResultShown()) {
    if (Ready()) {
      Shoot({});
    } else {
      Step();
    }
  }
  const Result result = AwaitResult();
  EXPECT_EQ(Game()->shotCount, ArrowGame::kShots + 1);
  int total = 0;
  for (int shot = 1; shot <= ArrowGame::kShots; ++shot) total += std::stoi(Board(shot));
  EXPECT_EQ(result.score, total);
  EXPECT_EQ(Board(0), fmt::format("{:02}", total));
}

// A child who lets go 0.3 s after seeing the target 40 pixels from the middle, to either side, and never
// allows for the flight.
TEST_F(ArcheryTest, ALateChildWhoAimsOffUsuallyWinsAMedal) {
  int medals = 0;
  const int seeds = 4;
  for (int seed = 1; seed <= seeds; ++seed) {
    options.seed = seed;
    if (seed > 1) Relaunch();
    Enter();
    RandomSource chance(seed);
    for (int shot = 0; shot < ArrowGame::kShots; ++shot)
      Shoot({.aim = chance.Value() < 0.5f ? 40.0f : -40.0f, .lateSeconds = 0.3f, .leads = false});
    const Result result = AwaitResult();
    std::printf("archery, late child aiming 40 px off, seed %d: %d points, rank %d\n", seed, result.score,
                result.rank);
    if (result.rank < 4) ++medals;
    GoBack();
  }
  EXPECT_GE(medals, seeds - 1);
}

}  // namespace
}  // namespace kiru
