/*
 * Runs the small widgets that the minigames share without any minigame round them. Apart from the
 * camera test, each test instantiates a template, finds its script with Require and calls it
 * directly. Step and Wait move time on for the countdown, the clock and the power bar. The checks
 * read the node tree as well as the script, so a renamed child node breaks them too.
 */
#include "drive/play_test.h"
#include "engine/core/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/frame/kiru_utils.h"
#include "minigames/widgets/baseball_score_board.h"
#include "minigames/widgets/game_start_count_down.h"
#include "minigames/widgets/power_bar.h"
#include "minigames/widgets/scoreboard.h"
#include "minigames/widgets/time_board.h"

namespace kiru {
namespace {

using testing::ElementsAre;

class GameWidgetTest : public PlayTest {
 protected:
  void SetUp() override { LaunchEmpty(); }
};

TEST_F(GameWidgetTest, TheCountdownRunsItsStepsAndKeepsTheListenersItWasGiven) {
  const Ref<Node> node = Instantiate("minigames/common/countdown");
  const Ref<GameStartCountDown> countdown = node->Require<GameStartCountDown>();
  int first = 0;
  int second = 0;
  countdown->StartCountdown(1, true, [&] { ++first; });  // Before the script has started.
  std::vector<std::string> steps;
  int frames = 0;
  // Each Step counts as a sixtieth of a second, so the limit of 600 frames ends the loop after ten
  // seconds should the countdown never finish. The text is read before the step and stored only
  // when it changes.
  for (; countdown->ifCountingDown && frames < 600; ++frames) {
    const std::string& text = node->Child(0)->Require<Text>()->GetText();
    if (steps.empty() || steps.back() != text) steps.push_back(text);
    Step();
  }
  EXPECT_THAT(steps, ElementsAre("3", "2", "1", "READY", "GO"));
  EXPECT_NEAR(frames / 60.0, 6.95, 0.15);
  EXPECT_EQ(first, 1);

  int added = 0;  // As a game adds its own listener.
  countdown->Complete.Add(countdown.Get(), [&] { ++added; });
  // This run is cut short two seconds in by the next start, so only one completion follows: first
  // goes from 1 to 2 and added to 1, while second, passed along with false, is never called.
  countdown->StartCountdown(0, false, [&] { ++second; });
  Wait(2);
  countdown->StartCountdown(0, false);
  Wait(7);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(added, 1);
  EXPECT_EQ(second, 0);

  int replaced = 0;
  countdown->StartCountdown(0, true, [&] { ++replaced; });
  Wait(7);
  EXPECT_EQ(replaced, 1);
  EXPECT_EQ(first + added, 3) << "a new action replaces every listener";

  countdown->StartCountdown(0, false);
  Wait(5);
  // The node goes in mid-count. The three seconds after it reach past the end of the run, and a
  // completion that still fired would raise replaced to 2.
  node->Destroy();
  Wait(3);
  EXPECT_EQ(replaced, 1);
}

TEST_F(GameWidgetTest, TheThrowBoardCrossesOutMissesAndRanksByGoals) {
  const Ref<Node> node = Instantiate("minigames/common/throw_board");
  const Ref<BaseballScoreBoard> board = node->Require<BaseballScoreBoard>();
  std::vector<int> ranks{board->GetRankByScore()};
  for (int goal = 0; goal < 5; ++goal) {
    board->SetScore(goal, false);
    ranks.push_back(board->GetRankByScore());
  }
  // The first rank is that of a board without throws; five goals then lead from 4 to 1, with one
  // goal ranking like two, and three like four.
  EXPECT_THAT(ranks, ElementsAre(4, 3, 3, 2, 2, 1));

  board->ResetView();
  board->ResetAllScore();
  // Indices outside the board land on its nearest end: 9 crosses out the fifth mark, and -1 scores
  // on the first.
  board->SetScore(9, true);
  board->SetScore(-1, false);
  board->OnFail();
  EXPECT_TRUE(node->Require("score/5/ban")->IsActiveInHierarchy());
  EXPECT_TRUE(node->Require("score/1")->IsActive() && !node->Require("score/1/ban")->IsActive());
  EXPECT_FALSE(node->Require("score/2")->IsActive());
  EXPECT_EQ(board->realScore, 1);
  EXPECT_NE(node->Require("Emo/Sad1")->IsActive(), node->Require("Emo/Sad2")->IsActive());
  EXPECT_FALSE(node->Require("Emo/Normal")->IsActive());
}

TEST_F(GameWidgetTest, TheClockReadsInSecondsAndHundredths) {
  const Ref<TimeBoard> clock = Instantiate("minigames/common/time_board")->Require<TimeBoard>();
  clock->StartTick();
  Wait(65.45f);
  clock->StopTick();
  Wait(1);
  // The string does not turn seconds into minutes, whereas the text of S does: 65 seconds show
  // there as 05. The second spent after StopTick must not count.
  EXPECT_THAT(clock->GetCurTimeString(), testing::StartsWith("65:4"));
  EXPECT_EQ(clock->GetNode().Require<Text>("S")->GetText(), "05");
}

TEST_F(GameWidgetTest, TheSpareBoardsWork) {
  const Ref<Node> node = Instantiate("minigames/spare_widgets");
  node->Require<Scoreboard>("lives")->SetCount(2);
  EXPECT_EQ(node->Require<Image>("lives/Count1/Image")->GetColor(), Color::Hex(0xFF3939));
  EXPECT_EQ(node->Require<Image>("lives/Count2/Image")->GetColor(), Color::Hex(0x4BA044));

  const Ref<PowerBar> bar = node->Require<PowerBar>("power");
  int stops = 0;
  bar->onStopped = [&] { ++stops; };
  Step();
  bar->PowerOn();
  Wait(1.5f);  // To the left end, and half way back.
  bar->OnTouched();
  // The second touch must neither report another stop nor set the bar moving again.
  bar->OnTouched();
  Wait(1);
  EXPECT_NEAR(bar->GetValue(), 45, 4);
  EXPECT_TRUE(bar->isRight());
  EXPECT_EQ(stops, 1);
}

TEST_F(GameWidgetTest, ANarrowScreenSizesTheCameraByItsPixelWidth) {
  const struct {
    LogicalScreen screen;
    // The two wide screens expect half their pixels over 100, so 1920 gives 9.6. By that sum 1024
    // by 768 would give 5.12 by 3.84, but three quarters of it is expected.
    Vec2 half;
  } cases[] = {{{1920, 1080}, {9.6, 5.4}}, {{2340, 1080}, {11.7, 5.4}}, {{1024, 768}, {3.84, 2.88}}};
  for (const auto& [screen, half] : cases) {
    Global<LogicalScreen>() = screen;
    EXPECT_LT(Distance(KiruUtils::CalcCamSize(), half), 0.001f) << screen.width;
  }
}

}  // namespace
}  // namespace kiru
