/*
 * Plays whole badminton matches by touch and checks the rank, score, medals and camera view that
 * come out of them. A BatPlayer holds the bat with one finger and steps the game until the result
 * page shows. The watch callback passed down to it runs just before each look for that page, so a
 * test can sample boards and nodes in the middle of a rally. Tests that set options do so before
 * the game or a new launch starts, and what should outlast a session is read again after
 * Relaunch().
 */
#include <iostream>
#include <set>
#include <string>
#include <tuple>

#include "drive/target.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "minigames/bat_player.h"
#include "minigames/game_test.h"

namespace kiru {
namespace {

constexpr int kGame = MiniGameId::kBadminton;
constexpr const char* kOpponents[] = {"yu_lu_2", "yu_mao_2"};
constexpr float kRacketY = -2;  // Where a child holds it: under the falling shuttle.
// The finger goes this far above the racket: -2 + 2 puts it at y 0 to keep the racket at -2.
constexpr float kRacketBelowFinger = 2;
constexpr Vec2 kFarCorner{-9, 6};  // Holds the racket where no shuttle comes down.

// Under the shuttle, at the height where it is hit.
Vec2 UnderTheShuttle(Vec2 shuttle) { return {shuttle.x, kRacketY + kRacketBelowFinger}; }

class BadmintonTest : public GameTest {
 protected:
  // A root node of the game's scene, active or not.
  static Ref<Node> Root(std::string_view name) {
    // Compares the names of the roots directly, so a node that is still switched off is found as
    // well.
    for (const Ref<Scene>& scene : Scenes().Loaded()) {
      for (const Ref<Node>& root : scene->Roots()) {
        if (root->Name() == name) return root;
      }
    }
    return {};
  }
  static Ref<Node> Opponent() {
    // Empty while neither is active, which the wait at the start of a match relies on.
    for (const char* name : kOpponents) {
      if (const Ref<Node> opponent = Root(name); opponent && opponent->IsActive()) return opponent;
    }
    return {};
  }
  static std::string Points(const char* board) { return RequireActive(board)->Require<Text>()->GetText(); }

  void Play(BatPlayer::Hold hold, float lag = 0, float aimOff = 0, const std::function<void()>& watch = {}) {
    // The hand's dice follow from the game's seed, so the same seed gives the same aiming errors:
    // seed 3 plays with hand 4.
    BatPlayer(*this, std::move(hold), lag, aimOff, options.seed + 1).PlayUntil([&] {
      if (watch) watch();
      return IsResultShown();
    });
  }
  void PlayWell(const std::function<void()>& watch = {}) { Play(UnderTheShuttle, 0, 0, watch); }
  void PlayBadly(const std::function<void()>& watch = {}) {
    Play([](Vec2) { return kFarCorner; }, 0, 0, watch);
  }
};

TEST_F(BadmintonTest, WellToGoldAgainstBothOpponentsThenBadlyToBronzeWithTheSecondKept) {
  Game(kGame);
  Until("the opponent", [] { return static_cast<bool>(Opponent()); });
  const std::string first = Opponent()->Name();
  std::set<std::string> shown;
  int effectFrames = 0;
  const Ref<Text> points = RequireActive("scoreplayer")->Require<Text>();
  const Ref<Node> effect = Root("effect");
  PlayWell([&] {
    // A set keeps one copy of each text however many frames it stays up, so a skipped or
    // unexpected score would show in the comparison.
    shown.insert(points->GetText());
    if (effect->IsActive()) ++effectFrames;
  });
  const Result gold = AwaitResult();
  EXPECT_EQ(gold.rank, 1);
  // The score counts rounds, not points: the board climbs to 003 in a round, and two won rounds
  // give 2.
  EXPECT_EQ(gold.score, 2);
  EXPECT_EQ(gold.best, 2) << "the page shows the new best";
  EXPECT_EQ(shown, (std::set<std::string>{"000", "001", "002", "003"}));
  EXPECT_NEAR(effectFrames, 120, 2) << "the new opponent's effect is shown for two seconds";
  const std::string second = Opponent()->Name();
  EXPECT_NE(second, first);

  Restart();
  EXPECT_EQ(Points("scoreplayer"), "000");
  EXPECT_EQ(Opponent()->Name(), second);
  PlayBadly();
  const Result bronze = AwaitResult();
  EXPECT_EQ(bronze.rank, 3);
  EXPECT_EQ(bronze.score, 0);
  EXPECT_EQ(bronze.best, 2);
  GoBack();

  Relaunch();
  // Read after the relaunch, so these are the kept values: a medal from each match, and a best
  // that the later 0 did not lower.
  EXPECT_EQ(Medals(kGame).golden, 1);
  EXPECT_EQ(Medals(kGame).copper, 1);
  EXPECT_EQ(Best(kGame), 2);
}

// On a screen narrower than 16:9 the view reaches further down than the half height of the design.
TEST_F(BadmintonTest, AMissedShuttleCountsOnlyOnceItHasLeftTheView) {
  options.width = 1024;
  options.height = 768;
  Game(kGame);
  int points = 0, counted = 0;
  const Ref<Text> theirs = RequireActive("scoreenemy")->Require<Text>();
  const Ref<Node> shuttle = RequireActive("Ball");
  PlayBadly([&] {
    const int now = std::stoi(theirs->GetText());
    // exchange() stores the new score and returns the old one. A step from 1 to 2 goes on to be
    // counted; the fall from 3 to 0 for a new round returns here but still resets `points`, so the
    // next 1 counts again.
    if (std::exchange(points, now) >= now) return;
    ++counted;
    // The lower edge lies at minus the half height. At 1024 x 768 that is -7.2, so the shuttle
    // must be below -6.7.
    EXPECT_LT(shuttle->Position().y, -Camera::Main()->OrthographicSize() + 0.5f);
  });
  EXPECT_EQ(counted, 6) << "three points in each round";
}

TEST_F(BadmintonTest, StrayFingersAndTapsInTheCountdownBookOneMatch) {
  Game(kGame);
  for (const Vec2 at : {Vec2{200, 300}, Vec2{900, 500}, Vec2{600, 650}}) Tap({at.x, at.y});
  // Two fingers take the bat and part, and the first lifts while others are still down.
  Down(1, "Bat");
  Down(2, "Bat");
  Move(2, Target{100, 100});
  Move(1, Target{640, 600});
  Up(1);
  Down(3, Target{1200, 650});
  Up(2);
  Up(3);
  Monkey(1200);
  PlayBadly();
  AwaitResult();
  GoBack();
  Relaunch();
  const GameData medals = Medals(kGame);
  // The sum is checked because the random touches may sway the points and with them the kind of
  // medal.
  EXPECT_EQ(medals.golden + medals.sliver + medals.copper, 1);
}

TEST_F(BadmintonTest, LeavingAtAnyMomentAndComingBackStartsAfresh) {
  for (const float leaveAfter : {1.0f, 9.0f}) {  // In the countdown, and in the first rally.
    Game(kGame);
    Down(1, "Bat");
    Wait(leaveAfter);
    Map();
    EXPECT_FALSE(FindActive("Ball"));
    Up(1);  // The finger lifts only once the game has gone.
  }
  Game(kGame);
  EXPECT_EQ(Points("scoreenemy"), "000");
  PlayBadly();
  EXPECT_EQ(AwaitResult().rank, 3);
}

// 19.2 units stay in view across a screen narrower than 16:9; wider ones keep the height.
TEST_F(BadmintonTest, TheViewKeepsTheWholeCourtOnEveryScreen) {
  // Half of 19.2 is 9.6; times 768 / 1024 that gives 7.2, and times 1080 / 1920 it gives 5.4. At
  // 2520 it would give about 4.1, so the height of 5.4 is kept.
  for (const auto& [width, height, size] :
       {std::tuple{1024, 768, 7.2f}, {1920, 1080, 5.4f}, {2520, 1080, 5.4f}}) {
    options.width = width;
    options.height = height;
    Launch();
    Game(kGame);
    EXPECT_NEAR(Camera::Main()->OrthographicSize(), size, 1e-4f) << width << " x " << height;
  }
}

// A four-year-old: late by 0.3 s and 40 pixels off.
TEST_F(BadmintonTest, ALateAndInexactChildStillWinsRounds) {
  std::vector<int> ranks;
  for (int seed = 1; seed <= LateChildSeeds(); ++seed) {
    options.seed = static_cast<uint64_t>(seed);
    Launch();
    Game(kGame);
    Play(UnderTheShuttle, 0.3f, 40);
    ranks.push_back(AwaitResult().rank);
  }
  std::cout << "badminton ranks of a late child, seeds 1 to " << LateChildSeeds() << ":";
  for (const int rank : ranks) std::cout << ' ' << rank;
  std::cout << '\n';
  // More than half must reach rank 2 or better: 2 of 3 seeds, or 3 of 4.
  EXPECT_GE(std::ranges::count_if(ranks, [](int rank) { return rank <= 2; }), LateChildSeeds() / 2 + 1);
}

}  // namespace
}  // namespace kiru
