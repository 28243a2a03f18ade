#include "minigames/race_test.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>

#include "drive/target.h"
#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace kiru {
namespace {

constexpr float kFrame = 1.f / 60;
constexpr float kLongestRace = 120;

}  // namespace

const RaceTest::RaceCase RaceTest::kRunning{
    MiniGameId::kRunning, {"player_rabbit_1", "player_deer_2", "player_cat_3", "player_leopard_4"}, 0};
const RaceTest::RaceCase RaceTest::kSwimming{
    MiniGameId::kSwimming, {"playerRabbit", "playerDeer", "playerCat", "playerLeopard"}, 3};

RaceGame& RaceTest::Race() { return *Until("game")->Require<RaceGame>(); }

Pixel RaceTest::SpotOnScreen(int lane) {
  const std::string name = "spot" + std::to_string(lane);
  const Ref<Node> spot = Until("spots")->Require(name);
  return Pixel::FromScreen(Camera::Main()->WorldToScreen(Vec2(spot->Position())));
}

bool RaceTest::TryPick(const std::string& athlete, int lane, Pixel aimOff) {
  Until("the panel", [this] { return State() == RaceGame::GState::WAIT_PICK; });
  const Pixel spot = SpotOnScreen(lane);
  Drag(athlete, Pixel{spot.x + aimOff.x, spot.y + aimOff.y});
  return State() == RaceGame::GState::WAIT_START;
}

void RaceTest::RunRace(const std::string& athlete, int lane, const Child& child) {
  ASSERT_TRUE(TryPick(athlete, lane));
  TapToTheEnd(child);
}

void RaceTest::TapToTheEnd(const Child& child) {
  Until(
      "the start", [this] { return State() == RaceGame::GState::START; }, 10);
  Wait(child.reactSeconds);
  const Pixel middle = Pixel::FromScreen(Screen().Size() / 2.f);
  for (const float end = Time().Now() + kLongestRace; !IsResultShown() && Time().Now() < end;) {
    Tap(middle);
    Wait(std::max(0.f, child.tapSeconds - 2 * kFrame));
  }
}

void RaceTest::LetTheOthersWin() {
  Until(
      "the start", [this] { return State() == RaceGame::GState::START; }, 10);
  Until(
      "the others to finish", [this] { return Finishers() == 3; }, 40);
  TapToTheEnd({});
}

int RaceTest::Finishers() {
  const std::vector<Ref<Node>> lines = Until("results")->Children();
  return static_cast<int>(std::ranges::count_if(lines, [](const Ref<Node>& line) {
    return line->Require<Animator>("res")->StateName() == RaceResultItem::SHOW_ANIM_NAME;
  }));
}

namespace {

class BothRaces : public RaceTest, public testing::WithParamInterface<RaceTest::RaceCase> {
 protected:
  const char* Athlete(int skin) const { return GetParam().athletes.at(skin); }
  Ref<Node> AthleteNode(int skin) { return Until(Athlete(skin)); }
};

// The finishing order was cat, rabbit, leopard, deer; the child's athlete is the one at the place given.
TEST(RacePodium, OthersStandInTheirFinishingOrder) {
  const std::vector<int> ranks = {2, 0, 3, 1};
  const std::vector<std::pair<int, std::vector<int>>> cases = {
      {1, {0, 3}}, {2, {2, 3}}, {3, {2, 0}}, {4, {2, 0, 3}}};
  for (const auto& [rank, others] : cases) {
    SCOPED_TRACE(rank);
    EXPECT_EQ(RaceGame::OthersOnThePodium(ranks, rank), others);
  }
}

INSTANTIATE_TEST_SUITE_P(Races, BothRaces, testing::Values(RaceTest::kRunning, RaceTest::kSwimming),
                         [](const auto& info) {
                           return info.param.id == MiniGameId::kRunning ? "Running" : "Swimming";
                         });

TEST_P(BothRaces, LosingWinningRestartingAndLeavingKeepTheScoreAndMedal) {
  const int id = GetParam().id;
  // With the fastest taps the child loses only to a computer's athlete that draws a speed within 1% of the
  // top; this seed draws none.
  options.seed = 1;
  Game(id);
  ASSERT_TRUE(TryPick(Athlete(2), 1));
  LetTheOthersWin();
  Result result = AwaitResult();
  EXPECT_EQ(result.rank, 4);
  EXPECT_EQ(result.score, 50);
  EXPECT_EQ(result.best, 0);

  Restart();
  RunRace(Athlete(0), GetParam().shortestLane, {});
  result = AwaitResult();
  EXPECT_EQ(result.rank, 1);
  EXPECT_EQ(result.score, 100);
  EXPECT_EQ(result.best, 100);
  GoBack();

  Relaunch();
  EXPECT_EQ(Best(id), 100);
  const GameData medals = Medals(id);
  EXPECT_EQ(medals.golden, 1);
  EXPECT_EQ(medals.sliver, 0);
  EXPECT_EQ(medals.copper, 0);
}

// The child must see each athlete whole, feet and all, to choose one.
TEST_P(BothRaces, TheWaitingAthletesStandWholeOnATabletAndAWidePhone) {
  for (const auto& [width, height] : {std::pair{1024, 768}, {2520, 1080}}) {
    SCOPED_TRACE(fmt::format("{} x {}", width, height));
    options.width = width;
    options.height = height;
    Launch();
    Game(GetParam().id);
    Until("the panel", [this] { return State() == RaceGame::GState::WAIT_PICK; });
    const Rect screen{{}, Screen().Size()};
    for (int skin = 0; skin < 4; ++skin) {
      const Ref<Node> athlete = AthleteNode(skin);
      const Rect world = PictureBounds(*athlete);
      const Pixel a = PixelOf(world.min, *athlete);
      const Pixel b = PixelOf(world.max, *athlete);
      EXPECT_TRUE(screen.Contains({a.x, a.y}) && screen.Contains({b.x, b.y}))
          << Athlete(skin) << " spans " << a.x << "," << b.y << " to " << b.x << "," << a.y;
    }
  }
}

TEST_P(BothRaces, OnlyAFingerThatPicksAndDropsOnASpotStartsTheRace) {
  Game(GetParam().id);
  const Vec3 home = AthleteNode(2)->Position();

  // Let go far from every spot: back to the panel.
  EXPECT_FALSE(TryPick(Athlete(2), 1, {600, -60}));
  Wait(0.4f);
  EXPECT_EQ(State(), RaceGame::GState::WAIT_PICK);
  EXPECT_NEAR(AthleteNode(2)->Position().x, home.x, 1e-3f);

  // A second finger on another athlete while one is dragged picks nothing.
  Down(1, Athlete(2));
  Down(2, Athlete(3));
  EXPECT_EQ(State(), RaceGame::GState::DRAGING);
  Up(2);
  Glide(1, SpotOnScreen(1));
  Up(1);
  ASSERT_EQ(State(), RaceGame::GState::WAIT_START);

  // Taps during the countdown move nobody.
  Wait(1);
  const Vec3 onTheSpot = AthleteNode(2)->Position();
  while (State() == RaceGame::GState::WAIT_START) Tap(Pixel::FromScreen(Screen().Size() / 2.f));
  EXPECT_EQ(AthleteNode(2)->Position(), onTheSpot);
  TapToTheEnd({});
  EXPECT_LT(AwaitResult().rank, 4);
}

// The app closed at each step of a race: the scene goes mid-tween, mid-drag, mid-countdown, mid-sprint and
// mid-restart, with its delayed calls and loops pending, and each next launch plays up to its own step.
TEST_P(BothRaces, TheSceneMayGoAtAnyMoment) {
  const std::vector<std::function<void()>> moments = {
      [] {},
      [this] { Until("the panel", [this] { return State() == RaceGame::GState::WAIT_PICK; }); },
      [this] {
        Until("the panel", [this] { return State() == RaceGame::GState::WAIT_PICK; });
        Down(1, Athlete(1));
        Move(1, SpotOnScreen(0));
      },
      [this] {
        ASSERT_TRUE(TryPick(Athlete(1), 0));
        Wait(2);
      },
      [this] {
        ASSERT_TRUE(TryPick(Athlete(1), 0));
        Until("the start", [this] { return State() == RaceGame::GState::START; });
        for (int tap = 0; tap < 20; ++tap) Tap(Pixel::FromScreen(Screen().Size() / 2.f));
      },
      [this] {
        RunRace(Athlete(1), 0, {});
        Restart();
      },
  };
  for (size_t moment = 0; moment < moments.size(); ++moment) {
    SCOPED_TRACE(moment);
    Launch();
    Game(GetParam().id);
    moments[moment]();
    Quit();
  }
}

// Lets go 40 pixels off the spot, in a direction of its own for each seed (and tries again when that misses),
// then taps three times a second from 0.3 s after the start. The computer's athletes draw their speeds from
// the seed, so now and then all three are quicker than that.
TEST_P(BothRaces, AFourYearOldUsuallyWinsAMedal) {
  constexpr int kSeeds = 8;
  constexpr float kAimOff = 40;
  const Child child{.reactSeconds = 0.3f, .tapSeconds = 1.f / 3};
  int medals = 0;
  std::string ranks;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    options.seed = static_cast<uint64_t>(seed);
    Launch();
    Game(GetParam().id);
    const float angle = 2.4f * static_cast<float>(seed);
    const Pixel off{kAimOff * std::cos(angle), kAimOff * std::sin(angle)};
    const int skin = seed % 4;
    int tries = 1;
    while (!TryPick(Athlete(skin), seed % 4, off) && tries < 4) {
      Wait(0.5f);
      ++tries;
    }
    ASSERT_EQ(State(), RaceGame::GState::WAIT_START);
    TapToTheEnd(child);
    const int rank = AwaitResult().rank;
    medals += rank < 4;
    ranks += fmt::format("{}seed {}: place {} after {} drop{}", seed == 1 ? "" : ", ", seed, rank, tries,
                         tries == 1 ? "" : "s");
  }
  RecordProperty("places", ranks);
  std::cout << "[ four-year-old ] " << ranks << "\n";
  EXPECT_GE(medals, kSeeds - 2) << ranks;
}

}  // namespace
}  // namespace kiru
