#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iostream>

#include "engine/anim/trail.h"
#include "engine/assets/sprite.h"
#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/app/assetbundle_module.h"
#include "framework/panels/gui_module.h"
#include "minigames/frame/game_ids.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/rally_player.h"
#include "minigames/volleyball/ui_volleyball.h"
#include "minigames/widgets/game_start_count_down.h"

// Volleyball and tennis share their rules, so each case runs for both.
namespace kiru {
namespace {

constexpr int kClubhouse = 11;
constexpr int kAdFrames = 30;

class VolleyAndTennisTest : public RallyTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    gameId = GetParam();
    Venue(kClubhouse);
  }

  std::string Board(const std::string& side) {
    return RequireActive(side + "/score")->Require<Text>()->GetText();
  }
  // The friend who plays: the one child of "computerRole" that is shown.
  int ShownFriend() {
    const Ref<Node> friends = RequireActive("computerRole");
    for (int index = 0; index < 2; ++index) {
      if (friends->Child(index)->IsActive()) return index;
    }
    return -1;
  }
  static Ref<Sprite> FriendsBoard(int index) {
    return AssetbundleModule::LoadAsset<Sprite>(index == 0 ? "ui/UIVolleyball/tex/5paiqiu_9"
                                                           : "ui/UIVolleyball/tex/5paiqiu_8");
  }
  bool IsCountingDown() { return Panel()->GetNode().GetInChildren<GameStartCountDown>()->ifCountingDown; }
};

TEST_P(VolleyAndTennisTest, WellToGoldBadlyToBronzeThenLeftWithBothMedalsAndTheBest) {
  Game(gameId);
  const int firstFriend = ShownFriend();
  EXPECT_TRUE(IsCountingDown());
  Result result = PlayWith({});
  EXPECT_EQ(result.rank, 1);
  EXPECT_EQ(result.score, 2);
  EXPECT_EQ(ShownFriend(), 1 - firstFriend) << "the second round is against the other friend";
  EXPECT_EQ(RequireActive("computer")->Require<Image>()->GetSprite(), FriendsBoard(ShownFriend()));

  Restart();
  Step(2);
  EXPECT_EQ(Board("player"), "000");
  EXPECT_EQ(Board("computer"), "000");
  EXPECT_TRUE(IsCountingDown());
  EXPECT_EQ(ShownFriend(), 1 - firstFriend) << "a restart keeps the friend of the last round";

  // A child who runs from every ball loses every point, and still goes home with bronze.
  result = PlayWith({.flee = true});
  EXPECT_EQ(result.rank, 3);
  EXPECT_EQ(result.score, 0);
  EXPECT_EQ(result.best, 2);
  GoBack();
  EXPECT_FALSE(Panel());
  EXPECT_TRUE(FindActive("UIKiruInteract"));

  Relaunch();
  EXPECT_EQ(Medals(gameId).golden, 1);
  EXPECT_EQ(Medals(gameId).sliver, 0);
  EXPECT_EQ(Medals(gameId).copper, 1);
  EXPECT_EQ(Best(gameId), 2);
}

// A four-year-old: a third of a second late, and 40 pixels off.
TEST_P(VolleyAndTennisTest, AChildWhoIsLateAndAimsOffStillWinsARoundMostGames) {
  int goodGames = 0;
  std::string results;
  constexpr int kGames = 4;
  for (std::uint64_t seed = 1; seed <= kGames; ++seed) {
    Game(gameId);
    const Result result = PlayWith({.reactSeconds = 0.3f, .aimOffPixels = 40, .seed = seed});
    results += fmt::format(" {}", result.rank);
    if (result.rank <= 2) ++goodGames;
    GoBack();
  }
  RecordProperty("ranks", results);
  std::cout << "ranks of a late child:" << results << "\n";
  EXPECT_GE(goodGames, kGames - 1) << results;
}

// Every ball that passes within reach of the hand is met, so a court that the reach nearly covers would give
// a medal to a child who never moves.
TEST_P(VolleyAndTennisTest, AChildWhoStandsStillWinsNoRoundMostGames) {
  int roundsWon = 0;
  std::string results;
  constexpr int kGames = 4;
  for (std::uint64_t seed = 1; seed <= kGames; ++seed) {
    Game(gameId);
    const Result result = PlayWith({.seed = seed, .still = true});
    results += fmt::format(" {}", result.rank);
    if (result.rank <= 2) ++roundsWon;
    GoBack();
  }
  std::cout << "ranks of a child who stands still:" << results << "\n";
  EXPECT_LE(roundsWon, 1) << results;
}

TEST_P(VolleyAndTennisTest, StrayFingersAndTheCourtsEdgeHoldTheFigureAndBackLeavesOnce) {
  Game(gameId);
  const Ref<Node> figure = RequireActive("playerRole");
  // Far past the corner of the court, during the countdown, with a second finger on the court.
  const Vec3 corner = RequireActive("restrict")->Child(0)->Child(0)->Position();
  Down(7, PixelOf(Vec2(corner) + Vec2(3, 1), *figure));
  Drag(figure, PixelOf(Vec2(corner) - Vec2(2, 1), *figure));
  Up(7);
  EXPECT_FLOAT_EQ(figure->Position().x, corner.x);
  EXPECT_FLOAT_EQ(figure->Position().y, corner.y);
  Tap("computerRole");

  Tap("back");
  Tap("back");
  Until("the way back", [this] { return !Panel() && Gui().CurShowPanelID() != UIPanelID::Loading; });
  EXPECT_FALSE(IsResultShown());
  EXPECT_TRUE(FindActive("UIKiruInteract"));

  // And in the middle of a rally.
  Game(gameId);
  EXPECT_EQ(Board("computer"), "000");
  EXPECT_TRUE(IsCountingDown());
  Until("a ball to the friend", [this] { return Panel()->process == UIVolleyball::kToComputer; });
  Tap("back");
  Until("the way back", [this] { return !Panel() && Gui().CurShowPanelID() != UIPanelID::Loading; });
  EXPECT_FALSE(IsResultShown());
}

// The ball goes back to the friend between points: it must not streak across the court on the way.
TEST_P(VolleyAndTennisTest, TheBallLeavesNoRibbonOnItsWayBackToTheFriend) {
  Game(gameId);
  const Ref<Trail> trail = Panel()->GetNode().Require("ball")->Get<Trail>();
  for (int point = 0; point < 2; ++point) {
    PlayUntil({.still = true}, [this] { return Panel()->process == UIVolleyball::kPointOver; });
    Until("the next point", [this] { return Panel()->process == UIVolleyball::kServe; });
    // A tennis toss draws a short one of its own.
    float longest = 0;
    Until("the serve", [&] {
      longest = std::max(longest, trail->RibbonLength());
      return Panel()->process == UIVolleyball::kToPlayer;
    });
    EXPECT_LT(longest, 2) << point;
  }
}

TEST_P(VolleyAndTennisTest, FingersEverywhereNeverBreakIt) {
  Game(gameId);
  Monkey(3600);
}

// The back button waits for an interstitial, and the game may end meanwhile: it must not show a result that
// would stay over the venue once the panel has gone. Back is pressed a frame or two apart, round the end of
// the last point.
TEST_P(VolleyAndTennisTest, NoResultShowsOnceTheChildHasAskedToLeave) {
  options.settings = DataFolder() / "settings.json";
  std::ofstream(options.settings) << R"({"interstitialAdId": "between"})";
  Launch();
  Venue(kClubhouse);
  bool heldBack = false;  // The game ended while the ad was up.
  for (int framesEarly = 8; framesEarly >= 0; --framesEarly) {
    Game(gameId);
    const int firstFriend = ShownFriend();
    // The last point: the friend's third of the second round. It is booked in the next frame, and the wait
    // of a second follows.
    do {
      PlayUntil({.flee = true}, [&] {
        return ShownFriend() != firstFriend && Board("computer") == "002" &&
               Panel()->process == UIVolleyball::kPointOver;
      });
      Step();
    } while (Board("computer") != "003");
    Wait(1 - framesEarly / 60.f);
    Tap("back");
    // Later than this the page is up before the finger lifts, and the tap is the page's.
    if (IsResultShown()) break;
    // The ad stays up for a moment, and then the child closes it.
    bool resultShown = false;
    for (int frame = 0; frame < kAdFrames; ++frame) {
      Step();
      resultShown = resultShown || IsResultShown();
      heldBack =
          heldBack || (Panel() && Panel()->process == UIVolleyball::kGameOver && FindActive("ad_card"));
    }
    if (const Ref<Node> close = FindActive("ad_card/canvas/card/btn_close")) Tap(close);
    Until("the way back", [&] {
      resultShown = resultShown || IsResultShown();
      return !Panel() && Gui().CurShowPanelID() != UIPanelID::Loading;
    });
    EXPECT_FALSE(resultShown) << framesEarly;
  }
  EXPECT_TRUE(heldBack);
}

INSTANTIATE_TEST_SUITE_P(, VolleyAndTennisTest, testing::Values(MiniGameId::kVolleyball, MiniGameId::kTennis),
                         [](const testing::TestParamInfo<int>& info) {
                           return info.param == MiniGameId::kTennis ? "Tennis" : "Volleyball";
                         });

}  // namespace
}  // namespace kiru
