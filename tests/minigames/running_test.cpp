/*
 * Runs the running race by touch and checks where cameras, result lines and runners end up, then
 * that a restart leaves no speed behind. Both tests start with the cat in lane 2 and take the race
 * to its result through RaceTest.
 */
#include "engine/assets/sprite.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "minigames/race_test.h"
#include "minigames/running/mini_game_run.h"
#include "minigames/running/run_player.h"

namespace kiru {
namespace {

constexpr int kCat = 2;

class RunningTest : public RaceTest {
 protected:
  Ref<Node> Runner(int skin) { return Until(kRunning.athletes.at(skin)); }
  float CameraX(const std::string& name) { return Until(name)->Position().x; }
};

TEST_F(RunningTest, TheMainCameraWaitsAtTheResultsWhileTheTrackRunsOnToTheFinish) {
  Game(MiniGameId::kRunning);
  RunRace(kRunning.athletes.at(kCat), 2, {});
  AwaitResult();

  // Half the view's width in world units: 5.4 is half its height, so a 16:9 screen gives 9.6. The
  // track camera stops that far short of the track's right end, which puts the view's edge on it.
  const float halfWidth = 5.4f * Screen().Aspect();
  EXPECT_GE(CameraX("camera"), RunPlayer::kMainCameraStop);
  EXPECT_LT(CameraX("camera"), RunPlayer::kMainCameraStop + 0.1f);
  EXPECT_NEAR(CameraX("runCam"), MiniGameRun::kTrackRight - halfWidth, 0.1f);
  // The middle camera must end between the other two, so the layers have moved by different
  // amounts.
  EXPECT_GT(CameraX("midCam"), CameraX("backCam"));
  EXPECT_LT(CameraX("midCam"), CameraX("runCam"));

  // Every line of the results, in lane order, is in the main camera's view, and the cat's shows its face.
  const Rect view = Camera::Main()->WorldView();
  for (const Ref<Node>& line : Until("results")->Children())
    EXPECT_TRUE(view.Contains(Vec2(line->Position())));
  // Lines stand in lane order, so child 2 belongs to the lane the cat was dropped on.
  const Ref<Node> catsLine = Until("results")->Child(2);
  EXPECT_EQ(catsLine->Require<SpriteRenderer>("res/head")->GetSprite(), Race().headPics.at(kCat));
  EXPECT_GT(Runner(kCat)->Position().x, RunPlayer::endLines.at(2) + RunPlayer::kRunOut);
}

// A runner that was the computer's keeps no speed for the child who picks it next.
TEST_F(RunningTest, ARivalPickedAfterARestartWaitsForTheFirstTap) {
  Game(MiniGameId::kRunning);
  RunRace(kRunning.athletes.at(kCat), 2, {});
  Restart();
  // Athlete 0 was run by the computer in the first race, where the child had the cat.
  ASSERT_TRUE(TryPick(kRunning.athletes.at(0), 0));
  Until("the start", [this] { return State() == RaceGame::GState::START; });
  const float start = Runner(0)->Position().x;
  Wait(1);
  // Compared exactly, since without a tap the runner may not creep at all.
  EXPECT_EQ(Runner(0)->Position().x, start);
  EXPECT_GT(Runner(1)->Position().x, start + 1) << "the others run";
  TapToTheEnd({});
  // Even after a second's wait, steady tapping must beat at least one rival.
  EXPECT_LT(AwaitResult().rank, 4);
}

}  // namespace
}  // namespace kiru
