/*
 * Drives the HUD in a running venue, mostly its role drawer: what the drawer holds, when it
 * slides, how roles are lifted out and put back, and when interstitials interrupt. Every test
 * starts in the lounge, whose drawer holds 11 roles while the rabbit sits in the venue; many of
 * the expected counts rest on that. Gestures come from the shared drawer helpers, and the results
 * are read both from the drawer's items and from the screen. Tests that need interstitials write a
 * settings file and launch again, because SetUp has already started a game without one.
 */
#include <fstream>

#include "drive/target.h"
#include "framework/app/app_handle.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/panels/gui_module.h"
#include "interact/scene_camera.h"
#include "interact/toy_box_test.h"
#include "shell/drawer_hands.h"
#include "shell/hud/ui_kiru_interact.h"
#include "shell/ui_loading.h"

namespace kiru {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

constexpr int kLounge = 961;
constexpr int kPlayroom = 901;
constexpr int kAttic = 902;
constexpr int kClubhouse = 11;

class HudTest : public ToyBoxTest {
 protected:
  void SetUp() override { Enter(kLounge); }

  static UIKiruInteract& Hud() { return *UIKiruInteract::Find(); }
  // Compares the HUD's recorded switch state with what is visible. A mismatch fails the test, but
  // the visible state is still returned.
  static bool DrawerIsOpen() {
    const bool shown = static_cast<bool>(FindActive("b/roles"));
    EXPECT_EQ(Hud().SwitchState() == ESwitchState::On, shown) << "the record and the screen disagree";
    return shown;
  }
  static std::string NameOf(Ref<IKiruUnit> role) { return role->KiruUnitCfg().unitName; }
  static Pixel SlotOf(Ref<IKiruUnit> role) { return Target(role->TrsKiru()->Parent()->Parent()).Aim(); }
  // Counts the slot nodes themselves, which catches a view left behind after its item has gone.
  static int SlotViews() { return Hud().GetNode().Require("b/roles/content")->ChildCount(); }
  // Tells whether the prompt was up, and puts it away so that it cannot cover the next step.
  bool DismissRatingPrompt() {
    if (!FindActive("canvas/card")) return false;
    Tap("buttons/postpone");
    return true;
  }
};

TEST_F(HudTest, AVenuesOwnRoleLeavesTheDrawerAndReturnsToItsPlaceAtEachEntry) {
  EXPECT_EQ(CarrierOf("rabbit"), "taken_seat");
  EXPECT_THAT(RolesInDrawer(), AllOf(SizeIs(11), Not(Contains("rabbit"))));

  SwitchDrawer(*this);
  PutIntoDrawer(*this, *Unit("rabbit"));
  EXPECT_THAT(RolesInDrawer(), AllOf(SizeIs(12), Contains("rabbit")));

  // Entering the same venue again takes the rabbit out of the drawer and seats it, and its slot
  // has to go as well.
  Enter(kLounge);
  EXPECT_EQ(CarrierOf("rabbit"), "taken_seat");
  EXPECT_EQ(SlotViews(), 11);
}

TEST_F(HudTest, ARoleWhosePlaceIsGoneStaysInTheDrawer) {
  SwitchDrawer(*this);
  PutIntoDrawer(*this, *Unit("rabbit"));
  // The seat goes while the rabbit is in the drawer, so the next entry has nowhere to put it.
  Interact().DisposeUnit(Unit("taken_seat")->UnitIndex());
  Enter(kLounge);
  EXPECT_THAT(RolesInDrawer(), Contains("rabbit"));
}

TEST_F(HudTest, TheRatingPromptBelongsToTheSecondVenueOfARun) {
  EXPECT_FALSE(DismissRatingPrompt());
  // The lounge from SetUp is the first venue. The playroom is the second and asks at both of its
  // entries; the attic is the third and does not.
  for (const auto& [venue, prompts] : {std::pair{kPlayroom, true}, {kPlayroom, true}, {kAttic, false}}) {
    Enter(venue);
    EXPECT_EQ(DismissRatingPrompt(), prompts) << venue;
  }
}

TEST_F(HudTest, AVenueWithNoVoiceLineDoesNotSilenceLaterOnes) {
  Enter(kClubhouse);
  EXPECT_TRUE(AppHost().HasSpoken(CurScene().KiruSceneCfg().firstEnterAudio));
}

TEST_F(HudTest, ASceneChangeOnTheBusHappensUnderTheCoverAndOneAtATime) {
  Events().Dispatch<EGameEvent::CHANGE_KIRUSCENE>(kPlayroom);
  Events().Dispatch<EGameEvent::CHANGE_KIRUSCENE>(kAttic);
  // Just before the cover's time is up the lounge is still there, and 0.2 seconds later the
  // playroom is. The request for the attic, made while the first was pending, is dropped and not
  // queued.
  Wait(UILoading::WAIT_DURATION - 0.1f);
  EXPECT_EQ(CurScene().SceneId(), kLounge);
  Wait(0.2f);
  EXPECT_EQ(CurScene().SceneId(), kPlayroom);
  EXPECT_EQ(Gui().CurShowPanelID(), UIPanelID::KiruInteract);
}

TEST_F(HudTest, ATapDuringASlideIsIgnored) {
  Tap("btn_switch");
  // The slide is still running after 14 steps. If the second tap counted, the drawer would end up
  // closed.
  Step(14);
  Tap("btn_switch");
  Wait(1);
  EXPECT_TRUE(DrawerIsOpen());
  EXPECT_GT(SceneCam().MoveOffset(), 0);

  SwitchDrawer(*this);
  EXPECT_FALSE(DrawerIsOpen());
  EXPECT_EQ(SceneCam().MoveOffset(), 0);
}

TEST_F(HudTest, TheDrawerShutsItselfAfterTenSecondsUnlessAFingerRestsOnIt) {
  SwitchDrawer(*this);
  Down(0, SlotOf(MiddleRoleOfDrawer()));
  // Holding for 12 seconds outlasts the limit, and the ten seconds start afresh when the finger
  // lifts: open at 9.8, shut by 10.8.
  Wait(12);
  Up(0);
  Wait(9.8f);
  EXPECT_TRUE(DrawerIsOpen());
  Wait(1);
  EXPECT_FALSE(DrawerIsOpen());
  SwitchDrawer(*this);
  EXPECT_TRUE(DrawerIsOpen());
}

TEST_F(HudTest, EverySecondClosingWaitsForAnInterstitialWhichAForcedClosingTakesDown) {
  options.settings = DataFolder() / "settings.json";
  std::ofstream(options.settings) << R"({"interstitialAdId": "between"})";
  Launch();
  Venue(kLounge);
  // Slides 1 and 3 open the drawer, 2 and 4 close it, so the interstitial comes at the second
  // closing. The drawer stays open behind it until it ends.
  for (int slide = 1; slide <= 4; ++slide) {
    SwitchDrawer(*this);
    EXPECT_EQ(static_cast<bool>(FindActive("ad_card")), slide == 4) << slide;
  }
  EXPECT_TRUE(FindActive("b/roles"));

  Events().Dispatch<EGameEvent::FORCE_TO_HIDE_ROLE_PANEL>();
  Wait(1);
  EXPECT_FALSE(FindActive("ad_card"));
  EXPECT_FALSE(DrawerIsOpen());
  Tap("btn_back");
  Until("ad_card", 1);
}

// The back waits for its interstitial, and meanwhile a finger lifted from the trophy in the same frame opens
// the hub. When the interstitial ends the child stays in the venue, under the hub, rather than being taken to
// the map with the hub and the HUD over it.
TEST_F(HudTest, TheBackLeadsNowhereOnceTheHubHasOpenedWhileItWaited) {
  options.settings = DataFolder() / "settings.json";
  std::ofstream(options.settings) << R"({"interstitialAdId": "between"})";
  Launch();
  Venue(kLounge);
  Down(0, "tl/btn_back");
  Down(1, "tr/btn_game");
  // Both fingers lift in one call, so the back and the hub button are released in the same frame.
  Up({0, 1});
  Until("ad_card", 1);
  EXPECT_TRUE(FindActive("UIAllGames"));
  Tap("card/btn_close");
  Wait(4);
  EXPECT_TRUE(FindActive("UIKiruInteract")) << "the venue was left from under the hub";
  EXPECT_FALSE(FindActive("MapRoot"));
}

TEST_F(HudTest, AnAutoHideIsNoSlideOfItsOwnButAsksForAnInterstitialOnTheFourthSlide) {
  options.settings = DataFolder() / "settings.json";
  std::ofstream(options.settings) << R"({"interstitialAdId": "between"})";
  Launch();
  Venue(kLounge);
  // Lets the drawer time out, closes the interstitial if one came, and returns whether it did.
  const auto autoHide = [this] {
    Wait(10.5f);
    const bool asked = static_cast<bool>(FindActive("ad_card"));
    if (asked) Tap("ad_card/canvas/card/btn_close");
    Wait(1);
    EXPECT_FALSE(DrawerIsOpen());
    return asked;
  };
  SwitchDrawer(*this);
  EXPECT_FALSE(autoHide()) << "after the first slide";
  // Had the automatic hide counted as slide 2, the closing here would have been the fourth and
  // brought the interstitial. Counted by taps alone it is the third, and the fourth tap opens the
  // drawer, whose next hide then asks.
  for (int slide = 2; slide <= 3; ++slide) SwitchDrawer(*this);
  EXPECT_FALSE(FindActive("ad_card")) << "on the third slide, a closing";
  SwitchDrawer(*this);
  EXPECT_TRUE(autoHide()) << "after the fourth slide";
}

TEST_F(HudTest, OnlyADragThatStartsSteeplyUpwardsLiftsARole) {
  SwitchDrawer(*this);
  // Steepness decides, not length: 9 across and 21 up is about 67 degrees and lifts, while the
  // longer 12 across and 24 up is about 63 and does not.
  const std::pair<Vec2, bool> starts[] = {
      {{9, 21}, true}, {{12, 24}, false}, {{0, 15}, true}, {{0, -15}, false}, {{-30, 0}, false}};
  for (const auto& [start, lifts] : starts) {
    const Vec2 grip = glm::round(SlotOf(MiddleRoleOfDrawer()).ToScreen());
    Down(0, Pixel::FromScreen(grip));
    Move(0, Pixel::FromScreen(grip + start));
    // Going on upwards must not rescue a refused start: {12, 24} becomes {12, 54}, steep overall,
    // and the role still stays.
    Move(0, Pixel::FromScreen(grip + start + Vec2(0, 30)));
    EXPECT_THAT(RolesInDrawer(), SizeIs(lifts ? 10 : 11)) << start;
    Up(0);
    Wait(1);
    ASSERT_THAT(RolesInDrawer(), SizeIs(11));
  }
}

// The head stands above the slot; a finger on it lifts the role rather than whatever the venue has behind it.
// A tablet's drawer is the tallest, next to the fewest rows of the venue.
TEST_F(HudTest, AFingerOnTheTopOfADrawerRolesHeadLiftsThatRole) {
  options.width = 1024;
  options.height = 768;
  Launch();
  Venue(kClubhouse);
  SwitchDrawer(*this);
  // Copied first, because every lift changes the drawer's own list while the loop runs.
  std::vector<Ref<IKiruUnit>> roles;
  for (const Ref<KiruRoleItem>& item : Hud().Drawer().Items()) roles.push_back(item->Role());
  size_t tried = 0;
  for (const Ref<IKiruUnit>& role : roles) {
    const std::optional<Rect> head = PixelBounds(*role->TrsKiru()->Require("bodyRoot/head/db_head"));
    ASSERT_TRUE(head);
    // Pixel y grows downwards, so this is 15% below the top of the head.
    const Pixel grip{head->Center().x, head->min.y + 0.15f * head->Size().y};
    // Roles beyond the sides of the screen cannot be gripped. The count at the end makes sure that
    // enough were tried for the test to mean something.
    if (grip.x < 0 || grip.x > Screen().Size().x) continue;
    ++tried;
    Down(0, grip);
    Move(0, Pixel{grip.x, grip.y - 15});
    Move(0, Pixel{grip.x, grip.y - 45});
    EXPECT_THAT(RolesInDrawer(), Not(Contains(NameOf(role)))) << NameOf(role) << " stays in the drawer";
    Up(0);
    Wait(2);
  }
  EXPECT_GE(tried, 5u);
}

TEST_F(HudTest, ARoleLetGoOverTheDrawerTakesTheNearestSlot) {
  SwitchDrawer(*this);
  std::vector<std::string> expected = RolesInDrawer();
  const Ref<IKiruUnit> role = MiddleRoleOfDrawer();
  const Pixel slot = SlotOf(role);
  // The others close up, so that its neighbour now stands half a slot to the right.
  LiftFromDrawer(*this, 0, *role);
  Glide(0, Pixel{slot.x + 200, slot.y});
  Up(0);
  EXPECT_FALSE(Hud().IsReadyForRoles());
  Wait(0.3f);
  EXPECT_TRUE(Hud().IsReadyForRoles());

  const auto moved = std::ranges::find(expected, NameOf(role));
  // Slots are 271.9 pixels apart. With the gap closed the right neighbour stands about 136 to the
  // right, so letting go at 200 is past it and the two change places.
  std::iter_swap(moved, moved + 1);
  EXPECT_EQ(RolesInDrawer(), expected);
  EXPECT_NEAR(SlotOf(role).x, slot.x + 271.9f, 1);
}

TEST_F(HudTest, ARoleLandsWhicheverFingerDraggedItLast) {
  SwitchDrawer(*this);
  const Ref<IKiruUnit> rabbit = Unit("rabbit");
  // Finger 0 is kept busy in the venue so that the rabbit is dragged in by finger 1. The pull
  // below then uses finger 0, a different one from the last that held it.
  Down(0, At({8, 4}));
  PutIntoDrawer(*this, *rabbit, 1);
  Up(0);
  ASSERT_NE(rabbit->LatestGestureFingerIndex(), 0);

  PullFromDrawer(*this, *rabbit, At(PointOf("seat", "collider")));
  EXPECT_EQ(CarrierOf("rabbit"), "seat");
  EXPECT_EQ(rabbit->TrsKiru()->GetLayer(), AbsKiruView::KiruObjLayer());
  EXPECT_THAT(rabbit->TrsKiru()->WorldScale(), IsNear2D(1, 1));
}

TEST_F(HudTest, AnyClosingFirstPutsALiftedRoleBack) {
  const std::vector<std::string> all = RolesInDrawer();
  const Action closings[] = {[] { Events().Dispatch<EGameEvent::FORCE_TO_HIDE_ROLE_PANEL>(); },
                             [] { Hud().HideRolePanel(); }};
  for (const Action& close : closings) {
    SwitchDrawer(*this);
    ASSERT_TRUE(DrawerIsOpen());
    LiftFromDrawer(*this, 0, *MiddleRoleOfDrawer());
    Glide(0, At({0, 2}));
    close();
    Wait(1);
    // The finger lifts only after the closing is done, so this late release must not move the role
    // again. The order is not compared, as the role may return to another slot.
    Up(0);
    EXPECT_THAT(RolesInDrawer(), UnorderedElementsAreArray(all));
  }

  // After both interrupted drags an ordinary pull must still work.
  SwitchDrawer(*this);
  const Ref<IKiruUnit> role = MiddleRoleOfDrawer();
  PullFromDrawer(*this, *role, At({0, 2}));
  EXPECT_EQ(CarrierOf(NameOf(role)), "floor");
}

TEST_F(HudTest, TheHudCanGoWhileARoleIsLiftedAndGivesItBack) {
  SwitchDrawer(*this);
  const Ref<IKiruUnit> role = MiddleRoleOfDrawer();
  LiftFromDrawer(*this, 0, *role);
  Glide(0, At({0, 2}));
  // Showing another panel removes the HUD in the middle of the drag, and the finger comes up with
  // no drawer to return to.
  Gui().ShowPanel(UIPanelID::Init);
  Wait(1);
  Up(0);
  Wait(1);
  EXPECT_FALSE(UIKiruInteract::Find());
  EXPECT_TRUE(role && role->TrsKiru()) << "the role went with its slot";
}

TEST_F(HudTest, ARoleCanComeInWhileAnotherIsLiftedOut) {
  SwitchDrawer(*this);
  LiftFromDrawer(*this, 1, *MiddleRoleOfDrawer());
  PutIntoDrawer(*this, *Unit("rabbit"));
  // Finger 1 lets go without having left the drawer's reach, so its role returns: 11 and the
  // rabbit make 12.
  Up(1);
  Wait(1);
  EXPECT_THAT(RolesInDrawer(), SizeIs(12));
  EXPECT_EQ(SlotViews(), 12);
}

}  // namespace
}  // namespace kiru
