#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "drive/target.h"
#include "engine/anim/armature.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "minigames/clumsy_child.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/game_test.h"
#include "minigames/horse_race/mini_game_horse_race.h"
#include "minigames/horse_race/rider_slot.h"
#include "minigames/horse_race/road_block.h"

namespace kiru {
namespace {

constexpr int kGame = MiniGameId::kHorseRace;
using GState = MiniGameHorseRace::GState;

// A jump is best begun when the fence is half a jump ahead of the horse's middle: 6.5 units a second for
// 1.2 s, halved. The horse's middle is 0.3 ahead of its node.
constexpr float kBestJumpAhead = 3.9f;
constexpr float kHorseMiddle = 0.3f;
constexpr Pixel kAnywhere{640, 300};
constexpr int kLongestRace = 300;  // Seconds of game time.

class HorseRaceTest : public GameTest {
 protected:
  // Found once for each scene: searching the scene for every look in every frame costs more than the frame.
  Ref<MiniGameHorseRace> Race() { return Cached(race_, "ca")->Require<MiniGameHorseRace>(); }
  Ref<Node> Horse() { return Cached(horse_, "run/horse"); }
  Ref<Node> Road() { return Cached(road_, "run/road"); }
  float HorseMiddle() { return Horse()->Position().x + kHorseMiddle; }

  // The nearest obstacle not yet passed, if any is on the road.
  std::optional<float> FenceAhead() {
    for (const Ref<Node>& child : Road()->Children()) {
      const Ref<Node> hit = child->Find("hit");
      if (hit && hit->Get<RoadBlock>() && hit->Position().x > HorseMiddle()) return hit->Position().x;
    }
    return std::nullopt;
  }

  // The child drags a rider onto the horse, and the race starts after the countdown.
  void Mount(const std::string& rider = "panel/rabbit", ClumsyChild* child = nullptr) {
    Until("the riders", [this] { return Race()->State() == GState::WAIT_PICK; });
    const Ref<Node> from = RequireActive(rider);
    const Pixel horse = PixelOf(Horse()->Position(), *Horse());
    Drag(child ? Target(child->Off(*AimAt(*from))) : Target(from), child ? child->Off(horse) : horse);
    Until("the start", [this] { return Race()->State() == GState::RUNING; });
  }

  // Plays one race to its end, or until `done`. The first `falls` obstacles are ridden into; each later one
  // is jumped, `late` seconds after the best moment.
  void Ride(int falls, float late = 0, const std::function<bool()>& done = {}) {
    for (int frames = 0; !IsResultShown() && !(done && done()); ++frames) {
      if (frames > kLongestRace * Clock::kFramesPerSecond) {
        ADD_FAILURE() << "the race does not end";
        return;
      }
      const std::optional<float> fence = FenceAhead();
      const bool jumps = Race()->State() == GState::RUNING && Race()->StunNum() >= falls;
      if (!fence || !jumps || *fence - HorseMiddle() > kBestJumpAhead) {
        Step();
        continue;
      }
      Wait(late);
      Tap(kAnywhere);
      Until(
          "the fence to be passed", [&] { return IsResultShown() || FenceAhead() != fence; }, 10);
    }
  }

 private:
  // A handle reads as empty once its scene has gone.
  static Ref<Node> Cached(Ref<Node>& node, std::string_view pathEnd) {
    if (!node) node = RequireActive(pathEnd);
    return node;
  }

  Ref<Node> race_, horse_, road_;
};

TEST_F(HorseRaceTest, ACleanRideWinsGoldAndElevenFallsWinNothing) {
  Game(kGame);
  Mount();
  Ride(0);
  Result result = AwaitResult();
  EXPECT_EQ(result.rank, 1);
  EXPECT_EQ(result.score, 100);

  Restart();
  Mount("panel/deer");
  Ride(11);
  EXPECT_EQ(Race()->StunNum(), 11);
  result = AwaitResult();
  EXPECT_EQ(result.rank, 4);
  EXPECT_EQ(result.score, 10);
  EXPECT_EQ(result.best, 100);

  GoBack();
  Relaunch();
  EXPECT_EQ(Medals(kGame).golden, 1);
  EXPECT_EQ(Best(kGame), 100);
}

TEST(HorseRacePlacingTest, TheFallsDecideTheMedal) {
  // Both sides of each step.
  const std::vector<std::tuple<int, int, int>> table = {{0, 1, 100}, {1, 1, 100}, {2, 2, 80},  {5, 2, 80},
                                                        {6, 3, 60},  {10, 3, 60}, {11, 4, 10}, {40, 4, 10}};
  for (const auto& [falls, rank, score] : table) {
    const MiniGameHorseRace::Placing placing = MiniGameHorseRace::PlacingOf(falls);
    EXPECT_EQ(placing.rank, rank) << falls << " falls";
    EXPECT_EQ(placing.score, score) << falls << " falls";
  }
}

// Each fall on the road is counted once, and the count reaches the page: a silver race between the gold and
// the lost one above.
TEST_F(HorseRaceTest, TwoFallsWinSilver) {
  Game(kGame);
  Mount();
  Ride(2);
  EXPECT_EQ(Race()->StunNum(), 2);
  const Result result = AwaitResult();
  EXPECT_EQ(result.rank, 2);
  EXPECT_EQ(result.score, 80);
}

// Each fence is cleared once, and only in the air: one that was hit counts for nothing, so eight jumps
// after a fall still make the finish.
TEST_F(HorseRaceTest, OnlyObstaclesClearedInTheAirCount) {
  Game(kGame);
  Mount();
  Until(
      "a fall", [this] { return Race()->State() == GState::RESULT; }, 30);
  // A fence whose clearance reached the stunned horse's lifted box would still not count.
  const Ref<Node> clearance = Road()->Child(0)->Require("clearance");
  const Vec3 horse = Horse()->Position();
  clearance->SetPosition({horse.x + kHorseMiddle, horse.y + 3, clearance->Position().z});
  Until(
      "the stun to pass", [this] { return Race()->StunNum() == 1 && Race()->State() == GState::RUNING; }, 30);
  EXPECT_EQ(Race()->ResolvedBlocks(), 0);
  Ride(1);
  EXPECT_EQ(Race()->ResolvedBlocks(), MiniGameHorseRace::TotalBlocks);
  EXPECT_EQ(Race()->StunNum(), 1);
}

// Crossing the line in mid-jump used to leave the horse's box lifted, and the next race could not be lost.
TEST_F(HorseRaceTest, ARaceFinishedInTheAirLeavesTheNextOneFair) {
  Game(kGame);
  Mount();
  Ride(0, 0, [this] { return Race()->ResolvedBlocks() == MiniGameHorseRace::TotalBlocks; });
  const Ref<Node> line = RequireActive("run/finishLine");
  const auto lineIsNear = [&] {
    return line->Parent()->Name() == "road" && line->Position().x - HorseMiddle() < kBestJumpAhead;
  };
  Until("the finish line", lineIsNear, 20);
  Tap(kAnywhere);
  AwaitResult();
  EXPECT_EQ(Horse()->Require<BoxCollider>()->Offset().y, 3) << "the line was crossed in the air";

  Restart();
  Mount();
  Until(
      "a fall", [this] { return Race()->StunNum() == 1; }, 30);
}

TEST_F(HorseRaceTest, TapsOutsideTheGallopAndSecondFingersChangeNothing) {
  Game(kGame);
  const Ref<Armature> horse = Horse()->Require<Armature>();
  Until("the riders", [this] { return Race()->State() == GState::WAIT_PICK; });
  Tap(kAnywhere);  // Near no rider.
  EXPECT_EQ(Race()->State(), GState::WAIT_PICK);

  // The rabbit is picked; the cat, touched by a second finger, stays put.
  const Ref<Node> cat = RequireActive("panel/cat");
  const Vec3 catAt = cat->LocalPosition();
  Down(0, "panel/rabbit");
  Down(1, cat);
  Glide(1, kAnywhere);
  Glide(0, PixelOf(Horse()->Position(), *Horse()));
  Up(1);
  EXPECT_EQ(Race()->State(), GState::WAIT_PICK);
  Up(0);
  EXPECT_EQ(cat->LocalPosition(), catAt);
  EXPECT_EQ(Race()->State(), GState::COUNT_DOWN);
  Wait(0.5f);
  EXPECT_EQ(Horse()->Require<RiderSlot>()->DisplayIndex(), MiniGameHorseRace::PLAYER_2_SLOT[0]);

  // During the countdown, while stunned, and in the air.
  Tap(kAnywhere);
  EXPECT_NE(horse->LastAnimationName(), "tiao");
  Until(
      "a fall", [this] { return Race()->State() == GState::RESULT; }, 30);
  Tap(kAnywhere);
  EXPECT_EQ(horse->LastAnimationName(), "hd");
  Until("the stun to pass", [this] { return Race()->State() == GState::RUNING; });
  Tap(kAnywhere);
  Wait(0.5f);
  Tap(kAnywhere);
  Down(3, kAnywhere);
  Up(3);
  EXPECT_EQ(horse->LastAnimationName(), "tiao");
  EXPECT_EQ(Race()->StunNum(), 1);
}

// The back button leaves from every step of the race, and no result follows, even while the interstitial on
// the way out keeps the scene alive (as it does with this seed).
TEST_F(HorseRaceTest, TheBackButtonLeavesAtAnyMoment) {
  unrulyAds = true;
  options.seed = 9;
  // Each says whether it leaves a finger down.
  const std::vector<std::function<bool()>> moments = {
      [] { return false; },
      [this] { return Down(1, "panel/leopard"), Move(1, kAnywhere), true; },
      [this] { return Mount(), false; },
      [this] {
        Mount();
        Until(
            "a fall", [this] { return Race()->State() == GState::RESULT; }, 30);
        return false;
      },
      [this] {
        Mount();
        Ride(0, 0, [this] { return Race()->State() == GState::RESULT && Race()->ResolvedBlocks() == 8; });
        return false;
      },
  };
  for (const auto& moment : moments) {
    Game(kGame);
    Until("the riders", [this] { return Race()->State() == GState::WAIT_PICK; });
    const bool held = moment();
    Tap("ui/back");
    Until("the way back", [this] {
      EXPECT_FALSE(IsResultShown());
      return !MiniGameManager::Instance().PlayedGame();
    });
    if (held) Up(1);
    Wait(3);
    EXPECT_FALSE(IsResultShown());
  }
}

TEST_F(HorseRaceTest, ANarrowScreenStillShowsTheWholeRoadWidth) {
  options.width = 1024;
  options.height = 768;
  Game(kGame);
  const Rect view = RequireActive("runCam")->Require<Camera>()->WorldView();
  EXPECT_FLOAT_EQ(view.Size().x, 19.2f);
  Mount();
  Ride(0);
  EXPECT_EQ(AwaitResult().rank, 1);
}

// A child who picks a rider and the horse 40 pixels off, and taps 0.3 s after the best moment for each jump.
TEST_F(HorseRaceTest, ALateAndClumsyChildUsuallyWinsAMedal) {
  std::vector<int> ranks;
  for (uint64_t seed = 1; seed <= 5; ++seed) {
    options.seed = seed;
    ClumsyChild child(seed);
    Launch();
    Game(kGame);
    Mount("panel/cat", &child);
    Ride(0, ClumsyChild::kReactionSeconds);
    ranks.push_back(AwaitResult().rank);
  }
  RecordProperty("ranks", testing::PrintToString(ranks));
  EXPECT_GE(std::count_if(ranks.begin(), ranks.end(), [](int rank) { return rank < 4; }), 4)
      << testing::PrintToString(ranks);
}

}  // namespace
}  // namespace kiru
