#include "drive/aftermath.h"
#include "drive/play_test.h"
#include "framework/audio/audio_module.h"
#include "framework/panels/gui_module.h"
#include "interact/toy_box_test.h"
#include "minigames/frame/game_ids.h"
#include "minigames/result/game_result_page.h"
#include "minigames/volleyball/ui_volleyball.h"

namespace kiru {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kPlayroom = 901;
constexpr SoundId kClick{20012};

class AftermathTest : public ToyBoxTest {
 protected:
  AftermathTest() { Enter(kPlayroom); }
};

TEST_F(AftermathTest, WhatIsHeldUpOrStillFallingIsAdriftAndWhatRestsIsNot) {
  VenueWatch venues;
  venues.Look();
  EXPECT_THAT(venues.Adrift(), IsEmpty()) << "as the venue put it";

  PickUp(0, "block");
  MoveTo(0, "block", {0, 3});
  EXPECT_THAT(venues.Adrift(), ElementsAre(HasSubstr("block at (0.00, 3.00) hangs in the air")));
  Up(0);
  Step();
  EXPECT_THAT(venues.Adrift(), ElementsAre(HasSubstr("block at")));
  Wait(kSettleSeconds);
  EXPECT_THAT(venues.Adrift(), IsEmpty()) << "on the floor";

  // A venue that was left and entered again is watched still.
  LeaveAndComeBack();
  venues.Look();
  PickUp(0, "block");
  MoveTo(0, "block", {0, 3});
  EXPECT_THAT(venues.Adrift(), ElementsAre(HasSubstr("block at")));
}

class WayBackTest : public PlayTest {};

// From a game's result page, through the venue, by touch.
TEST_F(WayBackTest, IsFoundByTouchAndOnlyTheMusicLoopsThere) {
  packName = "kiru.pack";
  Game(5);
  Monkey(60 * 60);
  WalkToMap();
  EXPECT_TRUE(FindActive("MapRoot"));
  EXPECT_FALSE(FindActive("UIKiruInteract"));
  EXPECT_THAT(StrayLoops(), IsEmpty());
  const Ref<AudioClipBase> loop = Audio().PlaySound(kClick, EAudioFinHandleType::Circulate);
  EXPECT_THAT(StrayLoops(), ElementsAre(HasSubstr("(20012) plays on")));
  Audio().StopSound(loop);
  EXPECT_THAT(StrayLoops(), IsEmpty());
}

// The win page lies over the game's own buttons, which a finger cannot reach, and shows its back only once
// the child has handed out the first reward.
TEST_F(WayBackTest, HandsOutARewardOnAWinPageAndTapsNothingThatItCovers) {
  packName = "kiru.pack";
  Game(MiniGameId::kTennis);
  const Ref<UIVolleyball> tennis = Gui().GetExistedPanel<UIVolleyball>(UIPanelID::Tennis);
  GameResultPage::Instance()->ShowResult(tennis, 3, 0, 1);
  Wait(1);
  ASSERT_TRUE(FindActive("UITennis/back")) << "under the page";
  WalkToMap();
  EXPECT_TRUE(FindActive("MapRoot"));
  EXPECT_FALSE(Gui().GetExistedPanel(UIPanelID::Tennis));
}

}  // namespace
}  // namespace kiru
