/*
 * Tests the standalone board of signs, the loading scene it opens and the springboard. Every test
 * begins on the loaded board; a tapped sign plays its call, then the loading scene shows its
 * progress and gives way to the game. The loading scene is reached through its one instance, which
 * exists from the start but stays inactive until it is needed.
 */
#include "drive/play_test.h"
#include "engine/anim/armature.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "minigames/standalone/mini_game_loading.h"
#include "minigames/standalone/mini_game_select_page.h"

namespace kiru {
namespace {

// The board, its loading scene and a springboard, which nothing in the town uses.
class StandaloneBoardTest : public PlayTest {
 protected:
  void SetUp() override {
    LaunchEmpty();
    Scenes().Load("test-select-board");
    Until("board");
    Wait(1.3f);  // until every sign idles, which would else cut a call short
  }
  // A world point on the board's screen, which is 1920 x 1080 and 5.4 units half high.
  static Pixel At(float x, float y) { return {960 + 100 * x, 540 - 100 * y}; }
  // Reads the number at the start of the label and ignores what follows it; a label that starts
  // with no number makes stoi throw.
  static int Percent() {
    return std::stoi(MiniGameLoading::Instance()->GetNode().Require<Text>("ui/text")->GetText());
  }
  static Ref<Node> Figure(std::string_view name) {
    return MiniGameLoading::Instance()->GetNode().Require("ui/figures")->Require(name);
  }
};

TEST_F(StandaloneBoardTest, ASignLeadsThroughTheLoadingSceneIntoItsGame) {
  ASSERT_TRUE(MiniGameLoading::Instance()) << "the board loads the loading scene";
  EXPECT_FALSE(MiniGameLoading::Instance()->GetNode().IsActive());
  const Ref<Armature> sign = FindActive("sign0")->GetInChildren<Armature>();
  // Each sign shows the picture of its own index: sign0 shows 0 and sign2 shows 2.
  EXPECT_EQ(sign->FindSlot("paizi").DisplayIndex(), 0);
  EXPECT_EQ(FindActive("sign2")->GetInChildren<Armature>()->FindSlot("paizi").DisplayIndex(), 2);

  Tap(At(0, 0.2f));  // near enough to the first two signs, which take the lower index
  // Checked straight after the tap, while the loading scene is still to come: the sign calls first
  // and the scene opens afterwards.
  EXPECT_EQ(sign->LastAnimationName(), "hd1");
  Until(
      "the sign has called", [&] { return MiniGameLoading::Instance()->GetNode().IsActive(); }, 3);
  EXPECT_TRUE(Figure("ticao")->IsActive());
  EXPECT_FALSE(Figure("swim")->IsActive());

  Wait(1);
  // About 45 percent in the first second. At that pace 2.05 seconds give some 92, so the check for
  // 90 below has a little room.
  EXPECT_NEAR(Percent(), 45, 2);
  Wait(1.05f);
  EXPECT_GE(Percent(), 90);
  // Both halves matter: the game's scene must be there and the board's must have been unloaded.
  Until(
      "the game", [] { return Scenes().Find("test-board-game") && !Scenes().Find("test-select-board"); }, 3);
  Step(2);
  EXPECT_FALSE(MiniGameLoading::Instance()->GetNode().IsActive());
}

TEST_F(StandaloneBoardTest, ASignWithoutAPictureOfItsOwnLoadsWithTheBarAlone) {
  // This is pixel 1460, 520 on the board's screen, well to the right of the first signs.
  Tap(At(5, 0.2f));
  Until(
      "the sign has called", [&] { return MiniGameLoading::Instance()->GetNode().IsActive(); }, 3);
  for (const char* figure : {"ticao", "pingpang", "arrow", "swim", "baseball", "volleyball"}) {
    EXPECT_FALSE(Figure(figure)->IsActive()) << figure;
  }
  // Progress keeps the same pace when no picture goes with it.
  Wait(2.1f);
  EXPECT_GE(Percent(), 90);
  Until(
      "the game", [] { return static_cast<bool>(Scenes().Find("test-board-game")); }, 3);
}

TEST_F(StandaloneBoardTest, TheProgressPicturesMoveAlong) {
  const Ref<MiniGameLoading> loading = MiniGameLoading::Instance();
  // Calling LoadScene directly skips the sign, so the progress can be set by hand.
  loading->LoadScene("test-board-game", 6);  // baseball
  const Ref<Node> ball = Figure("baseball");
  EXPECT_NEAR(ball->LocalPosition().x, -576, 0.1f);
  loading->SetProgress(0.5f);
  EXPECT_NEAR(ball->LocalPosition().x, 29, 0.1f);
  // From -576 to 29 the ball travels 605, and it turns once every 300. That is 726 degrees, 6 past
  // two full turns, and as it rolls clockwise the angle reads 354.
  EXPECT_NEAR(ball->LocalRotation(), 360 - std::fmod(605.f / 300 * 360, 360.f), 0.5f) << "it rolls";

  loading->LoadScene("test-board-game", 4);  // archery
  // Choosing another game's picture must put the previous one away.
  EXPECT_FALSE(ball->IsActive());
  loading->SetProgress(1);
  EXPECT_NEAR(Figure("arrow/arrow")->LocalPosition().x, 500, 0.1f);
}

TEST_F(StandaloneBoardTest, TheSpringboardDipsAndSpringsBack) {
  const Ref<Node> springboard = FindActive("springboard");
  springboard->Require<MiniGameTiaoBan>()->DoPress(0.5f);
  Wait(0.5f);
  EXPECT_NEAR(springboard->Require("spring")->LocalScale().y, 0.5f, 0.02f);
  // The angle is kept between 0 and 360, so 345 is a tilt of 15 degrees below level.
  EXPECT_NEAR(springboard->Require("board")->LocalRotation(), 345, 0.5f);
  // Slightly longer than the half second of the way down, so that the way back up has finished.
  Wait(0.55f);
  EXPECT_NEAR(springboard->Require("spring")->LocalScale().y, 1, 0.01f);
  EXPECT_NEAR(springboard->Require("board")->LocalRotation(), 0, 0.5f);
}

}  // namespace
}  // namespace kiru
