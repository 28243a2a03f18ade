/*
 * Plays through the props and holders of a makeup room with taps, drags and waits, then checks
 * what a player would see: active nodes, animation names, particles, draw order and which unit
 * carries which. Each test calls EnterRoom first, because that launches the app, registers the
 * kinds and builds the venue whose units the helpers look up by name. Much of the checking is
 * about timing, so waits are chosen against the lengths of dances, butterfly trips and start
 * delays, and changing one of those lengths means revisiting the waits. Several tests dispose
 * units in the middle of an action and let time run on, so that leftover work gets its chance to
 * show.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/anim/animator.h"
#include "engine/anim/armature.h"
#include "engine/anim/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "framework/audio/audio_module.h"
#include "interact/kind_registry.h"
#include "interact/toy_box_test.h"
#include "unregistered/makeup_room/butterflies.h"
#include "unregistered/makeup_room/kiru_holder_bear_statue_area.h"
#include "unregistered/makeup_room/kiru_holder_macaroon.h"
#include "unregistered/makeup_room/kiru_holder_make_up_table.h"
#include "unregistered/makeup_room/kiru_holder_makeup_center_platform.h"
#include "unregistered/makeup_room/makeup_bear_statue.h"
#include "unregistered/makeup_room/makeup_room_mirror.h"
#include "unregistered/makeup_room/makeup_table_bear_print.h"
#include "unregistered/makeup_room/makeup_wall.h"
#include "unregistered/makeup_room/makeuproom_butterfly_light.h"
#include "unregistered/makeup_room/tap_light_props.h"
#include "unregistered/puzzle/puzzle_manager.h"

namespace kiru {
namespace {

using testing::ElementsAre;
using EBearState = MakeupBearStatue_CB::EBearState;

// Venues to pass to EnterRoom. The first has the full set of props; the others are cut down to one
// situation each: a ledge whose statue is absent, the mirror, and a butterfly unit that is tested
// with its single child b1.
constexpr int kMakeupRoom = 1301;
constexpr int kBareRoom = 1302;
constexpr int kMirrorRoom = 1304;
constexpr int kLoneButterflyRoom = 1305;
// Each dance of the statue lasts 0.3 s.
constexpr float kDanceSeconds = 0.4f;

// Fixture that builds a fresh room on request and wraps the lookups the tests repeat. The helpers
// find units by name in the current scene, so they are usable only after EnterRoom.
class MakeupRoomTest : public ToyBoxTest {
 protected:
  // The kinds have no names, so the fixture gives them spare numbers, and the registry is made anew with each
  // app.
  // `beforeBuilding` runs in the new app, before the venue is built.
  void EnterRoom(int venue = kMakeupRoom, const std::function<void()>& beforeBuilding = {}) {
    Launch();
    if (beforeBuilding) beforeBuilding();
    KindRegistry& kinds = Kinds();
    // The unit kinds and the holder kinds are numbered in two separate enums, so 50 to 53
    // occurring in both lists is no clash. Within one enum a number must stay unique.
    kinds.Add<MakeupTableBearPrint_CB>(static_cast<ECustomType>(50));
    kinds.Add<MakeupBearStatue_CB>(static_cast<ECustomType>(51));
    kinds.Add<BearStatueCover_CB>(static_cast<ECustomType>(52));
    kinds.Add<MakeupMirrorLight_CB>(static_cast<ECustomType>(53));
    kinds.Add<Butterflies_CB>(static_cast<ECustomType>(54));
    kinds.Add<MakeuproomButterflyLight_CB>(static_cast<ECustomType>(55));
    kinds.Add<MakeupRoomMirror_CB>(static_cast<ECustomType>(56));
    kinds.Add<MakeupWall_CB>(static_cast<ECustomType>(57));
    kinds.Add<KiruHolderBearStatueArea>(static_cast<EHolderType>(50));
    kinds.Add<KiruHolderMakeupCenterPlatform>(static_cast<EHolderType>(51));
    kinds.Add<KiruHolderMacaroon>(static_cast<EHolderType>(52));
    kinds.Add<KiruHolderMakeUpTable>(static_cast<EHolderType>(53));
    // Entering comes last, since the venue's units are built from the kinds registered above.
    Enter(venue);
  }

  bool Shows(std::string_view unit, std::string_view path = "") const {
    // Asks for activity through the whole hierarchy: a node that is itself switched on still
    // counts as hidden when a parent is off.
    return Unit(unit)->TrsKiru()->Require(path)->IsActiveInHierarchy();
  }
  bool Emits(std::string_view unit, std::string_view path) const {
    return Unit(unit)->TrsKiru()->Require<Particles>(path)->IsPlaying();
  }
  // Degrees from -180 to 180.
  float TurnOf(std::string_view unit) const {
    // The remainder is taken to the nearest multiple of 360, so a rotation of 345 comes back as
    // -15 and can be compared with a small signed angle.
    return std::remainder(Unit(unit)->TrsKiru()->LocalRotation(), 360.f);
  }
  // Counts exact matches of the full path, so "24002" counts entries equal to "sounds/24002".
  long TimesHeard(const std::string& sound) { return std::ranges::count(Sounds(), "sounds/" + sound); }

  Ref<MakeupBearStatue_CB> Statue() const { return BehaviourOf<MakeupBearStatue_CB>("bear_statue"); }
  // Plays one whole dance. The wait of 0.4 s outlasts the 0.3 s dance, so the statue is ready for
  // the next tap when this returns.
  void Dance() {
    TapUnit("bear_statue", "main/collider");
    Wait(kDanceSeconds);
  }
  // Flips the print rather than setting it, so a test has to keep count: an odd number of calls
  // leaves it shown, an even number hidden.
  void TogglePrint() { TapUnit("vanity", "mirror"); }
};

// --- The bear statue

TEST_F(MakeupRoomTest, ThePrintRaisesTheStatueOnlyAfterItsFifthDanceAndTheLedgeRidesAlong) {
  EnterRoom();
  Wait(kDanceSeconds);  // The statue takes no tap before its first dance has ended.
  const Ref<Armature> bear = Unit("bear_statue")->TrsKiru()->Require<Armature>("main/body");
  // Taken before anything moves, because the later checks are relative: the ledge must end 1.5
  // higher with its x unchanged.
  const Vec2 ledgeRest = PositionOf("bear_ledge");
  EXPECT_FALSE(Shows("bear_ledge"));

  TogglePrint();
  EXPECT_TRUE(Shows("vanity", "bearprint"));
  EXPECT_TRUE(Emits("vanity", "flare"));
  // The dance that plays by itself on entry does not count. Tapped dances run dj1, dj1_1, dj1_2,
  // dj2_3, dj2_4, so after these four the next one is the fifth, dj2_4.
  for (int i = 0; i < 4; ++i) Dance();
  TogglePrint();  // Hidden again before the fifth dance: nothing comes of it.
  Dance();
  EXPECT_EQ(bear->LastAnimationName(), "dj2_4");
  EXPECT_EQ(Statue()->BearState(), EBearState::idle);

  TogglePrint();  // Shown after it: the statue rises at once.
  EXPECT_EQ(Statue()->BearState(), EBearState::move);
  Wait(1);
  EXPECT_EQ(TimesHeard("24002"), 1);
  EXPECT_TRUE(Shows("bear_ledge", "diamond"));
  EXPECT_TRUE(FindActive("flare_eff")) << "the diamond sparkles once the statue is up";
  // The position at the end of the rise, kept to show further down that hiding the print neither
  // lowers the statue nor sets it moving again.
  const Vec2 risen = Statue()->Main()->Position();
  EXPECT_NEAR(PositionOf("bear_ledge").y - ledgeRest.y, 1.5f, 1e-3f);
  EXPECT_NEAR(PositionOf("bear_ledge").x, ledgeRest.x, 1e-3f);

  TogglePrint();  // Hiding the print now changes nothing.
  Wait(0.5f);
  EXPECT_EQ(Statue()->BearState(), EBearState::move);
  EXPECT_THAT(Vec2(Statue()->Main()->Position()), IsNear2D(risen.x, risen.y));
}

TEST_F(MakeupRoomTest, TheStatueDancesRoundItsSixDancesAndIgnoresTapsMeanwhile) {
  EnterRoom();
  const Ref<Armature> bear = Unit("bear_statue")->TrsKiru()->Require<Armature>("main/body");
  // The name alone cannot tell whether this tap was dropped, as the first tapped dance is dj1 too.
  // The list at the end settles it: had the tap counted, the loop would begin with dj1_1.
  TapUnit("bear_statue", "main/collider");  // Still in its first play.
  EXPECT_EQ(bear->LastAnimationName(), "dj1");
  Wait(kDanceSeconds);

  std::vector<std::string> danced;
  for (int i = 0; i < 7; ++i) {
    TapUnit("bear_statue", "main/collider");
    // If this second tap were accepted, the recorded names would skip ahead, the first entry being
    // dj1_1 instead of dj1. Seven rounds are played so that the return from dj2_5 to dj1 is
    // covered as well.
    TapUnit("bear_statue", "main/collider");  // Mid-dance.
    danced.push_back(bear->LastAnimationName());
    Wait(kDanceSeconds);
  }
  EXPECT_THAT(danced, ElementsAre("dj1", "dj1_1", "dj1_2", "dj2_3", "dj2_4", "dj2_5", "dj1"));
}

TEST_F(MakeupRoomTest, APrintShownEarlyRaisesTheStatueWhenTheFifthDanceEnds) {
  EnterRoom();
  Wait(kDanceSeconds);
  TogglePrint();
  for (int i = 0; i < 4; ++i) Dance();
  EXPECT_EQ(Statue()->BearState(), EBearState::idle);
  // A bare tap instead of Dance(), so that the state can be read while the fifth dance is still
  // running. The rise must wait for its end, not its start.
  TapUnit("bear_statue", "main/collider");
  EXPECT_EQ(Statue()->BearState(), EBearState::idle) << "dj2_4 is still playing";
  Wait(kDanceSeconds);
  EXPECT_EQ(Statue()->BearState(), EBearState::move);

  // The child picks the diamond, which stays picked; the store is not told.
  Wait(1);
  TapUnit("bear_ledge", "diamond");
  EXPECT_FALSE(Shows("bear_ledge", "diamond"));
  EXPECT_TRUE(BehaviourOf<KiruHolderBearStatueArea>("bear_ledge")->IfDiamondCollected());
  EXPECT_FALSE(Puzzle::IsDone(Puzzle::EPuzzleEvent::BEAR_DIAMOND_COLLECTED));
}

TEST_F(MakeupRoomTest, ADiamondCollectedBeforeStaysHiddenAndDoesNotSparkle) {
  // The mark has to be set in the new app and before the ledge is built, which is the moment
  // beforeBuilding provides.
  EnterRoom(kMakeupRoom, [] { Puzzle::MarkDone(Puzzle::EPuzzleEvent::BEAR_DIAMOND_COLLECTED); });
  Wait(kDanceSeconds);
  TogglePrint();
  for (int i = 0; i < 5; ++i) Dance();
  Wait(1);
  EXPECT_EQ(Statue()->BearState(), EBearState::move);
  // The ledge still comes up with the statue; only its diamond and the sparkle stay away.
  EXPECT_TRUE(Shows("bear_ledge"));
  EXPECT_FALSE(Shows("bear_ledge", "diamond"));
  EXPECT_FALSE(FindActive("flare_eff"));
}

TEST_F(MakeupRoomTest, ALedgeWithNoStatueSaysSoAndStaysHidden) {
  EnterRoom(kBareRoom);
  // ElementsAre with a single matcher demands exactly one reported failure, so a second complaint
  // from the same room would fail the test too.
  EXPECT_THAT(TakeFailures(), ElementsAre(testing::HasSubstr("no bear statue 15070")));
  Wait(0.5f);
  EXPECT_FALSE(Shows("bear_ledge"));
}

TEST_F(MakeupRoomTest, AStatueDisposedWhileItRisesLeavesNothingRunning) {
  EnterRoom();
  Wait(kDanceSeconds);
  TogglePrint();
  for (int i = 0; i < 5; ++i) Dance();
  // An ASSERT, because disposing a statue that is not rising would make the rest of the test prove
  // nothing.
  ASSERT_EQ(Statue()->BearState(), EBearState::move);
  Interact().DiposeUnit(*Unit("bear_statue"));
  Wait(1);
  EXPECT_FALSE(Shows("bear_ledge")) << "with its statue gone, the ledge goes too";
}

TEST_F(MakeupRoomTest, EveryPropAndHolderDisposedInMidActionLeavesNothingRunning) {
  EnterRoom();
  // The steps from here to the assertion leave several things under way at once: lamps just
  // switched, bubbles rising, the print shown, a doll on the platform and a macaroon dropping.
  // Adding a prop with delayed work to the room calls for a step here as well.
  TapUnit("statue_cover", "light/l1");
  TapUnit("center_platform", "lights/l1/hit");
  TapUnit("bubble_wall", "tiles");
  TogglePrint();
  Carry("doll_a", PointOf("center_platform", "collider"));
  PickUp(1, "mint_macaroon");
  MoveTo(1, "mint_macaroon", PointOf("dressing_table", "droparea"));
  Up(1);
  // Just two frames, enough for the table to take the macaroon but not for the fall to finish. A
  // longer step would lose the mid-fall case.
  Step(2);
  ASSERT_EQ(CarrierOf("mint_macaroon"), "dressing_table") << "it is falling onto the table";
  for (const Ref<IKiruUnit>& unit : CurScene().SceneUnitDict.Values()) {
    if (unit) Interact().DiposeUnit(*unit);
  }
  // No expectation follows. The three seconds give timers and tweens that outlived their units the
  // time to fire.
  Wait(3);
}

// --- The lamps

TEST_F(MakeupRoomTest, EachLampOfEachRowSwitchesAloneAndOnlyTheMirrorTellsTheRoom) {
  EnterRoom();
  int told = 0;
  // The object the listener is registered on. It is held for the whole test, and the lambda counts
  // into a local by reference, so `told` is declared ahead of it.
  const Owned<Object> ear = Create<Object>();
  Events().AddEventListener<TLXGameEvent::UPDATE_MAKEUPROOM_LIGHT_STATE>(ear.get(), [&] { ++told; });

  // One row of lamps: the unit, the path before a lamp's name, the path after it to the part that
  // takes the tap, and how many light events one switch must send. For the platform, lamp 2 is
  // tapped at "lights/l2/hit" and its glow is "lights/l2/mask"; for the mirror the tap goes to
  // "light/l2" itself.
  struct Row {
    std::string unit, lamps, hit;
    int tellsPerSwitch;
  };
  for (const Row& row : {Row{"statue_cover", "light/", "", 0}, Row{"mirror_lights", "light/", "", 1},
                         Row{"center_platform", "lights/", "/hit", 0}}) {
    SCOPED_TRACE(row.unit);
    told = 0;
    const auto lamp = [&](int i) { return row.lamps + "l" + std::to_string(i); };
    EXPECT_FALSE(Shows(row.unit, lamp(1) + "/mask"));
    // A tap on the body, away from the lamps, must light nothing and send no event. The platform
    // is left out of this step.
    if (row.unit != "center_platform") TapUnit(row.unit, "body");
    EXPECT_FALSE(Shows(row.unit, lamp(1) + "/mask") || Shows(row.unit, lamp(2) + "/mask"));
    EXPECT_EQ(told, 0);

    TapUnit(row.unit, lamp(1) + row.hit);
    EXPECT_TRUE(Shows(row.unit, lamp(1) + "/mask"));
    EXPECT_TRUE(Emits(row.unit, lamp(1) + "/flare"));
    EXPECT_FALSE(Shows(row.unit, lamp(2) + "/mask"));
    // Lamp 2 goes on and lamp 1 off again, which makes three switches with the one above. The
    // mirror row therefore expects 3 * 1 = 3 events and the others 3 * 0 = 0.
    TapUnit(row.unit, lamp(2) + row.hit);
    TapUnit(row.unit, lamp(1) + row.hit);
    // Gives the flare of lamp 1 time to die away before it is checked.
    Wait(3);
    EXPECT_FALSE(Shows(row.unit, lamp(1) + "/mask"));
    EXPECT_FALSE(Emits(row.unit, lamp(1) + "/flare"));
    EXPECT_TRUE(Shows(row.unit, lamp(2) + "/mask"));
    EXPECT_EQ(told, 3 * row.tellsPerSwitch);
  }
}

TEST_F(MakeupRoomTest, ThePlatformSeatsNobodyAndLightsItsLampsAgainOnEachVisit) {
  EnterRoom();
  int seated = 0;
  const Owned<Object> ear = Create<Object>();
  Events().AddEventListener<EGameEvent::TRY_SET_ROLE_AS_SEATED_STATE>(ear.get(), [&] { ++seated; });
  const Vec2 stage = PointOf("center_platform", "collider");
  Carry("doll_a", stage);
  EXPECT_EQ(CarrierOf("doll_a"), "center_platform");
  // The platform holds one doll at a time here: the second takes the place and the first must no
  // longer be carried by it. Neither arrival may ask for the seated state.
  Carry("doll_b", stage);
  EXPECT_EQ(CarrierOf("doll_b"), "center_platform");
  EXPECT_NE(CarrierOf("doll_a"), "center_platform");
  EXPECT_EQ(seated, 0);

  TapUnit("center_platform", "lights/l2/hit");
  // Lamp 2 was on when the room was left and must be lit with its flare again on return, while
  // lamp 1, never touched, stays dark.
  LeaveAndComeBack();
  EXPECT_TRUE(Shows("center_platform", "lights/l2/mask"));
  EXPECT_TRUE(Emits("center_platform", "lights/l2/flare"));
  EXPECT_FALSE(Shows("center_platform", "lights/l1/mask"));
}

// --- Butterflies

TEST_F(MakeupRoomTest, ButterfliesFlyOnlyWhileSwitchedOnNeverShareAFlapAndComeHomeUnseen) {
  EnterRoom();
  const Ref<Node> flock = Unit("butterflies")->TrsKiru()->Require("butterfly");
  // Lists the current flap of each butterfly in flight, one entry per active "db" node. The size
  // of the list is thus the number flying, and a repeated name means a shared flap.
  const auto flying = [&] {
    std::vector<std::string> flaps;
    for (const Ref<Node>& butterfly : flock->Children()) {
      const Ref<Node> db = butterfly->Require("db");
      if (db->IsActive()) flaps.push_back(db->Get<Armature>()->LastAnimationName());
    }
    return flaps;
  };
  // Longer than the 5.2 s allowed for a first launch below, so an empty sky here is due to the
  // switch and not to a delay still running.
  Wait(6);
  EXPECT_TRUE(flying().empty());
  EXPECT_FALSE(Emits("butterflies", "eff"));

  TapUnit("butterflies", "trigger");
  EXPECT_TRUE(Emits("butterflies", "eff"));
  Until(
      "a butterfly", [&] { return !flying().empty(); }, 5.2f);
  const Ref<Node> first = [&] {
    for (const Ref<Node>& butterfly : flock->Children()) {
      if (butterfly->Require("db")->IsActive()) return butterfly->Require("db");
    }
    return Ref<Node>();
  }();
  EXPECT_LT(first->Get<Armature>()->Tint().a, 0.2f) << "it fades in";

  // In the 10 s of a trip, more set off; at most four, each with a flap of its own.
  size_t most = 0;
  // 540 frames, nine seconds at 60 a second. This stays short of a 10 s trip, so butterflies are
  // still in the air when the switch goes off afterwards.
  for (int frame = 0; frame < 60 * 9; ++frame) {
    Step();
    std::vector<std::string> flaps = flying();
    most = std::max(most, flaps.size());
    // adjacent_find compares neighbours only, so equal names must be brought together first: a, b,
    // a would pass unsorted, but a, a, b is caught.
    std::ranges::sort(flaps);
    ASSERT_EQ(std::ranges::adjacent_find(flaps), flaps.end());
  }
  EXPECT_GE(most, 2u);
  EXPECT_LE(most, 4u);

  TapUnit("butterflies", "trigger");  // Off: those in flight finish their trip.
  EXPECT_FALSE(flying().empty());
  // One second more than a full trip, so even a butterfly that left just before the switch-off is
  // home by now.
  Wait(11);
  EXPECT_TRUE(flying().empty());
  for (const Ref<Node>& butterfly : flock->Children()) {
    EXPECT_THAT(Vec2(butterfly->Require("db")->LocalPosition()), IsNear2D(0, 0));
    EXPECT_EQ(butterfly->Require<Armature>("db")->Tint().a, 0);
  }
  // Again longer than the launch delay: with the switch off, no new trip may begin.
  Wait(6);
  EXPECT_TRUE(flying().empty());
}

TEST_F(MakeupRoomTest, ASwitchOffDuringTheWaitKeepsCountingTime) {
  EnterRoom();
  const Ref<Node> flock = Unit("butterflies")->TrsKiru()->Require("butterfly");
  const auto anyFlying = [&] {
    return std::ranges::any_of(flock->Children(),
                               [](const Ref<Node>& b) { return b->Require("db")->IsActive(); });
  };
  // On and straight off again, which leaves the launch delay begun but the switch off.
  TapUnit("butterflies", "trigger");
  TapUnit("butterflies", "trigger");
  Wait(5.5f);
  EXPECT_FALSE(anyFlying());
  TapUnit("butterflies", "trigger");
  // Two frames are enough only if the delay ran out during the 5.5 s spent off. Had it paused or
  // started over, nothing would fly yet.
  Step(2);
  EXPECT_TRUE(anyFlying()) << "the wait was over while it was off";
}

TEST_F(MakeupRoomTest, AButterflyJustHomeIsSentOutOnlyOnceItWaitsAgain) {
  EnterRoom(kLoneButterflyRoom);
  const Ref<Node> wings = Unit("lone_butterfly")->TrsKiru()->Require("butterfly/b1/db");
  TapUnit("lone_butterfly", "trigger");
  Until(
      "it sets off", [&] { return wings->IsActive(); }, 5.2f);
  Until(
      "it comes home", [&] { return !wings->IsActive(); }, 11);

  // In the frame of its homecoming it is free, but not yet waiting: a launch now would start nothing and
  // keep it and its flap in use for good.
  int animInd = 0;
  EXPECT_FALSE(Butterflies_CB::ButterflyItem::GetValidButterfly(animInd));
  EXPECT_EQ(animInd, -1);
  Until(
      "it sets off again", [&] { return wings->IsActive(); }, 5.2f);
}

TEST_F(MakeupRoomTest, DisposingTheButterfliesInFlightLeavesNoTripBehind) {
  EnterRoom();
  TapUnit("butterflies", "trigger");
  // Past the 5.2 s launch limit but short of a trip's 10 s, so at least one butterfly is in the
  // air when the unit goes.
  Wait(8);
  Interact().DiposeUnit(*Unit("butterflies"));
  Wait(12);  // Trips and fades would end in this time, on nodes that are gone.
}

TEST_F(MakeupRoomTest, TheButterflyLampWakesLateAndEachSwitchFlipsItsFlutter) {
  EnterRoom();
  const Ref<Animator> flutter = Unit("butterfly_lamp")->TrsKiru()->Require<Animator>();
  // The flutter is enabled a little after the room is built, hence the wait. From then on lamp and
  // flutter are opposites: while the target shows, the animator is off, and the other way round.
  Wait(1);
  EXPECT_TRUE(flutter->IsEnabled());
  EXPECT_FALSE(Shows("butterfly_lamp", "main/target"));
  TapUnit("butterfly_lamp", "main/trigger");
  EXPECT_TRUE(Shows("butterfly_lamp", "main/target"));
  EXPECT_FALSE(flutter->IsEnabled());
  TapUnit("butterfly_lamp", "main/trigger");
  EXPECT_FALSE(Shows("butterfly_lamp", "main/target"));
  EXPECT_TRUE(flutter->IsEnabled());

  // Disposed before it wakes, a lamp wakes nothing.
  EnterRoom();
  Interact().DiposeUnit(*Unit("butterfly_lamp"));
  Wait(1);
}

// --- Mirror and bubbles

TEST_F(MakeupRoomTest, TheMirrorOrdersItsFrameAndCanvasAboveTheBase) {
  EnterRoom(kMirrorRoom);
  const Ref<IKiruUnit> mirror = Unit("magic_mirror");
  mirror->ReOrder(100, true);
  // With a base of 100 the unit's own range is 101 to 103: the frame sits at 102 and the canvas at
  // 103, the top of the range, so the next unit can be ordered from there without overlap.
  EXPECT_EQ(mirror->TrsKiru()->Require<SpriteRenderer>("bg")->SortingOrder(), 102);
  EXPECT_EQ(mirror->TrsKiru()->Require<Canvas>("Canvas")->SortingOrder(), 103);
  EXPECT_EQ(mirror->RenderOrder(), (KiruRenderOrder{101, 103}));
}

TEST_F(MakeupRoomTest, TheBubblesRiseTogetherAndAreNotRestartedMidway) {
  EnterRoom();
  const std::vector<Ref<Animator>> bubbles = Unit("bubble_wall")->TrsKiru()->GetAllInChildren<Animator>();
  TapUnit("bubble_wall", "tiles");
  for (const Ref<Animator>& bubble : bubbles) EXPECT_EQ(bubble->StateName(), "bubble");
  Wait(0.4f);
  const float midway = bubbles.front()->NormalizedTime();
  TapUnit("bubble_wall", "tiles");
  // A restart would throw the normalized time back to about 0, below the midway value. Growing
  // past it shows that the second tap left the running animation alone.
  EXPECT_GT(bubbles.front()->NormalizedTime(), midway);
  Wait(1);
  EXPECT_EQ(bubbles.front()->StateName(), "idle");
  TapUnit("bubble_wall", "tiles");
  // Once the bubbles are idle a tap starts them again. The last one is checked here, as the first
  // was above.
  EXPECT_EQ(bubbles.back()->StateName(), "bubble");
}

// --- Holders

TEST_F(MakeupRoomTest, TheStandGivesEachMacaroonTheNearestFreePointUntilAllAreTaken) {
  EnterRoom();
  const auto stand = BehaviourOf<KiruHolderMacaroon>("macaroon_stand");
  const Ref<Node> points = Unit("macaroon_stand")->TrsKiru()->Require("points");
  // Gives the zero-based point a unit occupies, so 0, 1 and 2 stand for p1, p2 and p3. The unit
  // must be on the stand for the lookup to make sense.
  const auto pointOf = [&](std::string_view unit) { return stand->Indexes().At(Unit(unit)->UnitIndex()); };
  EXPECT_EQ(pointOf("pink_macaroon"), 2) << "its default place is on the third point";

  // Dropped slightly off the point on purpose: the stand has to pick p2 by distance, not by an
  // exact hit.
  Carry("green_macaroon", Vec2(points->Require("p2")->Position()) + Vec2(-0.3f, 0.1f));
  EXPECT_EQ(CarrierOf("green_macaroon"), "macaroon_stand");
  EXPECT_EQ(pointOf("green_macaroon"), 1);
  EXPECT_NEAR(TurnOf("green_macaroon"), 0, 1e-3f);
  // p2 is taken by the green macaroon and p3 by the pink one, so a drop right on p2 falls back to
  // p1, and the macaroon takes on that point's turn of 15 degrees.
  Carry("blue_macaroon", Vec2(points->Require("p2")->Position()));
  EXPECT_EQ(pointOf("blue_macaroon"), 0) << "the nearest free one";
  EXPECT_NEAR(TurnOf("blue_macaroon"), 15, 1e-3f);
  EXPECT_THAT(Vec2(Unit("blue_macaroon")->TrsKiru()->Position()),
              IsNear2D(points->Require("p1")->Position().x, points->Require("p1")->Position().y));

  Carry("lemon_macaroon", PointOf("macaroon_stand", "collider"));
  EXPECT_NE(CarrierOf("lemon_macaroon"), "macaroon_stand") << "all three are taken";

  // Carrying the green one away must free its point. With 0 and 2 still taken, the lemon one can
  // only get 1.
  Carry("green_macaroon", {-2, -4.8f});
  Carry("lemon_macaroon", PointOf("macaroon_stand", "collider"));
  EXPECT_EQ(CarrierOf("lemon_macaroon"), "macaroon_stand");
  EXPECT_EQ(pointOf("lemon_macaroon"), 1);
}

TEST_F(MakeupRoomTest, AMacaroonSentHomeTakesItsOwnPointAgain) {
  EnterRoom();
  const auto stand = BehaviourOf<KiruHolderMacaroon>("macaroon_stand");
  Carry("pink_macaroon", {-2, -4.8f});
  // Occupies the pink macaroon's point while it is away and then leaves it again, so the point has
  // had another user in between. On rollback all three points are free, yet the pink one must
  // return to index 2 and its turn of -15.
  Carry("green_macaroon", PointOf("macaroon_stand", "points/p3"));
  ASSERT_EQ(stand->Indexes().At(Unit("green_macaroon")->UnitIndex()), 2);
  Carry("green_macaroon", {-1, -4.8f});
  Events().Dispatch<EGameEvent::ROLLBACK_TARGET_UNIT>(Unit("pink_macaroon")->UnitIndex());
  Wait(1);
  EXPECT_EQ(CarrierOf("pink_macaroon"), "macaroon_stand");
  EXPECT_EQ(stand->Indexes().At(Unit("pink_macaroon")->UnitIndex()), 2);
  EXPECT_NEAR(TurnOf("pink_macaroon"), -15, 1e-3f);
}

TEST_F(MakeupRoomTest, TheTableOrdersWhatItHoldsAndLeavesItsOwnPicture) {
  EnterRoom();
  const Ref<IKiruUnit> table = Unit("dressing_table");
  const Ref<SpriteRenderer> picture = table->TrsKiru()->Require<SpriteRenderer>("picture");
  table->ReOrder(100, true);
  EXPECT_EQ(table->RenderOrder(), (KiruRenderOrder{101, 101}));
  // The picture belongs to the table itself and keeps its order of 7, whatever base the table is
  // given.
  EXPECT_EQ(picture->SortingOrder(), 7);

  Carry("mint_macaroon", PointOf("dressing_table", "collider"));
  ASSERT_EQ(CarrierOf("mint_macaroon"), "dressing_table");
  const Ref<IKiruUnit> macaroon = Unit("mint_macaroon");
  // Measures the range the macaroon gets by itself from base 101, which is what the table should
  // hand it when reordered from 100.
  macaroon->ReOrder(101, true);
  const KiruRenderOrder alone = macaroon->RenderOrder();
  // Moves the macaroon off that range first; otherwise the equality below would hold even if the
  // table never reordered it.
  macaroon->ReOrder(0, true);
  table->ReOrder(100, true);
  const KiruRenderOrder held = macaroon->RenderOrder();
  EXPECT_EQ(held, alone) << "the first held unit is ordered from the base + 1";
  // The table's range starts at base + 1 and stretches to the top of what it holds, where the
  // empty table above ended at 101.
  EXPECT_EQ(table->RenderOrder(), (KiruRenderOrder{101, held.OrderMax}));
  EXPECT_EQ(picture->SortingOrder(), 7);
}

}  // namespace
}  // namespace kiru
