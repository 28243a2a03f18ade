/*
 * Checks the panels around the venues: the title, the loading cover, the start menu and the game
 * picker. Each test brings up a panel, taps or drags on it, lets time pass, and then asks which
 * panel, venue or scene is current. Several send a second request while the first is still being
 * served and expect it to be dropped. Waits are therefore part of what is tested, and shortening
 * one can change its meaning.
 */
#include <fstream>

#include "drive/places.h"
#include "engine/anim/armature.h"
#include "engine/assets/sprite.h"
#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "framework/panels/gui_module.h"
#include "interact/toy_box_test.h"
#include "shell/ui_loading.h"

namespace kiru {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;
using ShellPanelsTest = ToyBoxTest;

constexpr int kPlayroom = 901;
constexpr int kClubhouse = 11;
constexpr int kGym = 12;

TEST_F(ShellPanelsTest, TheTitleIsInTheSystemsLanguage) {
  for (const auto& [language, picture] :
       {std::pair{"zh_CN", "ui/UIInit/Kai_wu_5"}, {"fr", "ui/UIInit/Kai_wu_6"}}) {
    options.lang = language;
    Launch();
    const Ref<Image> title = Until("UIInit/title")->Require<Image>();
    EXPECT_TRUE(title->GetSprite() == Assets().Require<Sprite>(picture)) << language;
  }
}

TEST_F(ShellPanelsTest, TheCoverRunsOnRealTimeAndServesOneRequest) {
  Until("UIInit");
  // With game time stopped, the cover can only finish if it counts real time.
  Time().SetScale(0);
  std::string finished;
  UILoading::FakeLoad([&] { finished += "first"; });
  UILoading::FakeLoad([&] { finished += "second"; });
  // Tapped while the cover is up. If it reached the start button, Init would no longer be the
  // current panel at the end.
  Tap("btn_start/btn_start/btn_start");
  Wait(2.3f);
  EXPECT_EQ(finished, "");
  Wait(3);
  EXPECT_EQ(finished, "first");
  EXPECT_EQ(Gui().CurShowPanelID(), UIPanelID::Init) << "the cover stayed, or let the tap through";
}

TEST_F(ShellPanelsTest, TheCoverGoesEvenWhenItsActionFails) {
  Until("UIInit");
  UILoading::FakeLoad([] { Fail("on purpose"); });
  Wait(3);
  // Taking the failure out shows that it was reported exactly once.
  EXPECT_THAT(TakeFailures(), testing::SizeIs(1));
  EXPECT_EQ(Gui().CurShowPanelID(), UIPanelID::Init);
}

TEST_F(ShellPanelsTest, TheStartMenuCheersUnderADragAndEntersOnATap) {
  Enter(kPlayroom);
  Gui().ShowPanel(UIPanelID::SelectScene);
  const Ref<Armature> passedOver = Until("select/gym")->Require<Armature>("friend");
  // The drag ends on the gym, whose friend cheers and settles again without the venue being
  // entered.
  Drag("select/stadium", "select/gym");
  EXPECT_EQ(passedOver->LastAnimationName(), "dj1");
  Wait(2);
  EXPECT_EQ(passedOver->LastAnimationName(), "hd");

  Tap("select/clubhouse");
  // The first tap has already made the choice, so the venue is the clubhouse.
  Tap("select/gym");
  Wait(5);
  EXPECT_EQ(CurrentWhereabouts().venue, kClubhouse);
  EXPECT_FALSE(Gui().GetExistedPanel(UIPanelID::SelectScene));
}

TEST_F(ShellPanelsTest, OnlyTheStartMenusFirstEntryOfARunSkipsTheInterstitial) {
  options.settings = DataFolder() / "settings.json";
  std::ofstream(options.settings) << R"({"interstitialAdId": "between"})";
  Launch();
  Venue(kPlayroom);
  // The order of the rows matters, since both run in one launch: the clubhouse uses up the free
  // entry and the gym then has to ask.
  for (const auto& [choice, venue, asks] :
       {std::tuple{"select/clubhouse", kClubhouse, false}, {"select/gym", kGym, true}}) {
    Gui().ShowPanel(UIPanelID::SelectScene);
    Tap(Until(choice));
    // The character cheers for a while first.
    Wait(3);
    EXPECT_EQ(static_cast<bool>(FindActive("ad_card")), asks) << choice;
    if (asks) Tap("ad_card/canvas/card/btn_close");
    Wait(3);
    EXPECT_EQ(CurrentWhereabouts().venue, venue);
    // The second venue of a run asks for a rating.
    if (FindActive("canvas/card")) Tap("buttons/postpone");
  }
}

TEST_F(ShellPanelsTest, ThePickerLoadsOneGameAtATimeAndAPressMeanwhileIsIgnored) {
  Enter(kPlayroom);
  Gui().ShowPanel(UIPanelID::SelectTest);
  const std::vector<Ref<Node>> buttons = Until("canvas/buttons")->Children();
  ASSERT_GE(buttons.size(), 2u);
  const std::string first = buttons[0]->Name();
  const std::string second = buttons[1]->Name();
  // Read anew at each call, as the set of loaded scenes changes between the checks.
  const auto loaded = [] {
    std::vector<std::string> names;
    for (const Ref<Scene>& scene : Scenes().Loaded()) names.push_back(scene->Name());
    return names;
  };

  Wait(0.2f);  // For the list to lay itself out.
  // The second press comes while the first game is loading.
  Tap(buttons[0]);
  // The click goes straight to the button and not through a point on the screen, so the button
  // itself has to ignore it.
  PointerEvents::Deliver(buttons[1], PointerAction::Click, {});
  Wait(1);
  EXPECT_THAT(loaded(), AllOf(Contains(first), Not(Contains(second))));
  Tap(buttons[1]);
  Wait(1);
  // Starting the second game also has to unload the first.
  EXPECT_THAT(loaded(), AllOf(Contains(second), Not(Contains(first))));
}

}  // namespace
}  // namespace kiru
