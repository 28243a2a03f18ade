/*
 * Plays whole ping-pong matches through the running game and checks their results, the medals that
 * survive a relaunch, and how much of the court is in view. A match is driven by a function from
 * ball position to bat position, which a bat player follows until the result page shows; a watcher
 * can look on as the match goes. Good play holds the bat on the ball, bad play keeps it far away,
 * and a late child plays well with a delay and an aiming error. The scoring board is tested apart
 * from any game, as a template put into an empty launch.
 */
#include <iostream>
#include <set>
#include <string>
#include <tuple>

#include "drive/target.h"
#include "engine/anim/armature.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/sprite.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/bat_player.h"
#include "minigames/game_test.h"
#include "minigames/ping_pong/computer_icon.h"
#include "minigames/ping_pong/score_board.h"

namespace kiru {
namespace {

constexpr int kGame = MiniGameId::kPingPong;
constexpr const char* kOpponents[] = {"pingpang_lu_2", "pingpang_mao_2"};
constexpr Vec2 kFarCorner{-9, -5};  // Where no ball ever comes.

class PingPongTest : public GameTest {
 protected:
  // A root node of the game's scene, active or not.
  static Ref<Node> Root(std::string_view name) {
    // Goes by name through the roots of the loaded scenes and takes the first match, so it also
    // finds a node that is switched off. The result is empty when nothing matches.
    for (const Ref<Scene>& scene : Scenes().Loaded()) {
      for (const Ref<Node>& root : scene->Roots()) {
        if (root->Name() == name) return root;
      }
    }
    return {};
  }
  // The opponent on court is whichever of the two roots is active. While neither is, the result is
  // empty, so code that runs during a match must check it before reading the name.
  static Ref<Node> Opponent() {
    for (const char* name : kOpponents) {
      if (const Ref<Node> opponent = Root(name); opponent && opponent->IsActive()) return opponent;
    }
    return {};
  }
  static std::string Points(const char* board) { return RequireActive(board)->Require<Text>()->GetText(); }

  void Play(BatPlayer::Hold hold, float lag = 0, float aimOff = 0, const std::function<void()>& watch = {}) {
    // The player's seed is one above the game's, so the two don't start from the same number, yet
    // a run can still be repeated from options.seed. The watcher runs before the result is asked
    // for, so it also sees the moment at which the match ends.
    BatPlayer(*this, std::move(hold), lag, aimOff, options.seed + 1).PlayUntil([&] {
      if (watch) watch();
      return IsResultShown();
    });
  }
  void PlayWell(const std::function<void()>& watch = {}) {
    Play([](Vec2 ball) { return ball; }, 0, 0, watch);
  }
  void PlayBadly() {
    Play([](Vec2) { return kFarCorner; });
  }
};

TEST_F(PingPongTest, WellToGoldAgainstBothOpponentsThenBadlyToBronzeWithTheSecondKept) {
  Game(kGame);
  // The name below is read without a check, so an opponent must be on court first.
  Until("the opponent", [] { return static_cast<bool>(Opponent()); });
  const std::string first = Opponent()->Name();
  std::set<std::string> shown;
  int effectFrames = 0;
  bool secondFollowsThrough = false;
  const Ref<Text> points = RequireActive("playerScore")->Require<Text>();
  // Found through Root because the effect may still be inactive here, and the watcher needs its
  // node in order to count the frames in which it is active.
  const Ref<Node> effect = Root("effect");
  PlayWell([&] {
    // A set keeps the distinct texts but not their order. A score that jumped from 001 to 003
    // would leave out 002 and fail the comparison below.
    shown.insert(points->GetText());
    if (effect->IsActive()) ++effectFrames;
    const Ref<Node> now = Opponent();
    // One sighting is enough, so the flag is set and never cleared: the last animation's name may
    // change again before the match ends.
    if (now && now->Name() != first && now->Require<Armature>()->LastAnimationName() == "da2_1") {
      secondFollowsThrough = true;
    }
  });
  const Result gold = AwaitResult();
  EXPECT_EQ(gold.rank, 1);
  EXPECT_EQ(gold.score, 2);
  EXPECT_EQ(gold.best, 2) << "the page shows the new best";
  EXPECT_EQ(shown, (std::set<std::string>{"000", "001", "002", "003"}));
  // At 60 frames a second, two seconds are 120 frames; a frame or two may be lost or gained at the
  // ends.
  EXPECT_NEAR(effectFrames, 120, 2) << "the new opponent's effect is shown for two seconds";
  EXPECT_TRUE(secondFollowsThrough) << "the second opponent hears its strokes end";
  const std::string second = Opponent()->Name();
  EXPECT_NE(second, first);

  Restart();
  EXPECT_EQ(Points("playerScore"), "000");
  EXPECT_EQ(Points("aiscore"), "000");
  // The restart resets the points but not the opponent: the one who came on during the first match
  // stays.
  EXPECT_EQ(Opponent()->Name(), second);
  PlayBadly();
  const Result bronze = AwaitResult();
  EXPECT_EQ(bronze.rank, 3);
  EXPECT_EQ(bronze.score, 0);
  // A worse match doesn't lower the best score, so it stays at 2 beside a score of 0.
  EXPECT_EQ(bronze.best, 2);
  GoBack();

  Relaunch();
  // Both matches were played in one visit with a restart between them, and each must have added
  // its own medal by the time the app is launched again.
  EXPECT_EQ(Medals(kGame).golden, 1);
  EXPECT_EQ(Medals(kGame).sliver, 0);
  EXPECT_EQ(Medals(kGame).copper, 1);
  EXPECT_EQ(Best(kGame), 2);
}

TEST_F(PingPongTest, StrayFingersAndTapsInTheCountdownBookOneMatch) {
  Game(kGame);
  for (const Vec2 at : {Vec2{200, 300}, Vec2{900, 500}, Vec2{600, 650}}) Tap({at.x, at.y});
  // Three fingers overlap: the first holds the bat while the others touch elsewhere, and they lift
  // in a different order from the one in which they came down.
  Down(1, "Bat");
  Down(2, Target{100, 100});
  Move(1, Target{640, 600});
  Down(3, Target{1200, 650});
  Up(2);
  Up(1);
  Up(3);
  Monkey(1200);
  PlayBadly();
  AwaitResult();
  GoBack();
  Relaunch();
  const GameData medals = Medals(kGame);
  // The sum is checked rather than one kind of medal, since the stray touches may change how the
  // match ends but not how many matches are booked.
  EXPECT_EQ(medals.golden + medals.sliver + medals.copper, 1);
}

TEST_F(PingPongTest, LeavingAtAnyMomentAndComingBackStartsAfresh) {
  for (const float leaveAfter : {1.0f, 9.0f}) {  // In the countdown, and in the first rally.
    Game(kGame);
    Down(1, "Bat");
    Wait(leaveAfter);
    Map();
    EXPECT_FALSE(FindActive("Ball"));
    Up(1);  // The finger lifts only once the game has gone.
  }
  Game(kGame);
  // Two matches were abandoned before this one, and neither may leave points behind.
  EXPECT_EQ(Points("aiscore"), "000");
  PlayBadly();
  EXPECT_EQ(AwaitResult().rank, 3);
}

// 19.2 units stay in view across a screen narrower than 16:9; wider ones keep the height.
TEST_F(PingPongTest, TheViewKeepsTheWholeCourtOnEveryScreen) {
  // The size is half the height in view. At 1024 x 768, 19.2 units of width need 19.2 x 3 / 4 =
  // 14.4 of height, so 7.2. At 16:9 the same sum gives 10.8, so 5.4, and the wider screen stays at
  // that.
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
TEST_F(PingPongTest, ALateAndInexactChildStillWinsRounds) {
  std::vector<int> ranks;
  for (int seed = 1; seed <= LateChildSeeds(); ++seed) {
    options.seed = static_cast<uint64_t>(seed);
    Launch();
    Game(kGame);
    Play([](Vec2 ball) { return ball; }, 0.3f, 40);
    ranks.push_back(AwaitResult().rank);
  }
  // The ranks are printed even when the test passes, so a change in difficulty shows before it is
  // big enough to fail.
  std::cout << "ping-pong ranks of a late child, seeds 1 to " << LateChildSeeds() << ":";
  for (const int rank : ranks) std::cout << ' ' << rank;
  std::cout << '\n';
  // More than half of the seeds must end in first or second place: with 5 seeds, at least 5 / 2 +
  // 1 = 3.
  EXPECT_GE(std::ranges::count_if(ranks, [](int rank) { return rank <= 2; }), LateChildSeeds() / 2 + 1);
}

class PingPongBoardTest : public PlayTest {
 protected:
  void SetUp() override { LaunchEmpty(); }
  // The tests compare this with sprites fetched by path, so they rely on the library giving an
  // equal Ref for the same path.
  static Ref<Sprite> Shown(const Ref<Node>& node, const char* child) {
    return node->Require<Image>(child)->GetSprite();
  }
};

TEST_F(PingPongBoardTest, TheMarkerBoardUsesOneMarkerAPointAndFacesCalmDownByThemselves) {
  const Ref<Node> node = Instantiate("minigames/spare_ping_pong_board");
  const Ref<ScoreBoard> board = node->Require<ScoreBoard>();
  const Ref<Sprite> fresh = Assets().Require<Sprite>("minigames/common/boards/socket");
  const Ref<Sprite> used = Assets().Require<Sprite>("minigames/common/boards/cross");
  EXPECT_EQ(node->Require<Text>("score")->GetText(), "0");
  board->ResetGame();
  std::vector<std::vector<bool>> markers;
  // There are three markers but four countdowns: the last must neither change a marker nor take
  // the count below 0.
  for (int point = 0; point < 4; ++point) {
    board->CountDown();
    markers.push_back({});
    for (const char* marker : {"count_1", "count_2", "count_3"})
      markers.back().push_back(Shown(node, marker) == used);
  }
  EXPECT_EQ(markers, (std::vector<std::vector<bool>>{{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 1, 1}}));
  EXPECT_EQ(board->Count(), 0);
  // Gives the reset a score to clear as well as the used markers.
  board->SetScore(12);
  board->ResetGame();
  EXPECT_EQ(Shown(node, "count_3"), fresh);
  EXPECT_EQ(node->Require<Text>("score")->GetText(), "0");

  const Ref<Sprite> calm = Assets().Require<Sprite>("minigames/common/boards/normal");
  board->PlayerFail();
  EXPECT_EQ(Shown(node, "player"), Assets().Require<Sprite>("minigames/common/boards/sad"));
  Wait(1.5f);
  board->PlayerWin();  // Starts the two seconds again.
  Wait(1.5f);
  EXPECT_EQ(Shown(node, "player"), Assets().Require<Sprite>("minigames/common/boards/happy"));
  // The failure's two seconds would have ended at 2.0 s, but the win at 1.5 s moved the end to 3.5
  // s. The face is therefore still happy at 3.0 s and calm at 3.6 s.
  Wait(0.6f);
  EXPECT_EQ(Shown(node, "player"), calm);
  EXPECT_EQ(Shown(node, "computer"), Assets().Require<Sprite>("minigames/ping_pong/board/mood_calm"));
  // The false asks for no return to calm, so the face must outlast the usual two seconds.
  node->Require<ComputerIcon>("player")->SetState(ComputerIcon::State::FIRE, false);
  Wait(3);
  EXPECT_EQ(Shown(node, "player"), Assets().Require<Sprite>("minigames/common/boards/oops"))
      << "no reset was asked for";
}

}  // namespace
}  // namespace kiru
