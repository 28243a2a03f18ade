/*
 * Plays through the seashore venues with simulated fingers, stepped frames and dispatched events,
 * and checks what the units then show, carry and sound. A common fixture registers the kinds of
 * unit, and further fixtures for the floor, the wheel, the counters, the floats, the stage and the
 * cafe add the gestures and queries of their area. The order is fixed: launch, enter a venue, then
 * look units up by name. Several tests dispose of a unit in the middle of an action and keep
 * stepping, to show that its motion, sound or drag ends cleanly with it.
 */
#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/anim/armature.h"
#include "engine/assets/sprite.h"
#include "engine/physics/collider.h"
#include "engine/physics/query.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/app/assetbundle_module.h"
#include "framework/audio/audio_clip_base.h"
#include "framework/audio/audio_module.h"
#include "framework/events/game_event_dispatcher.h"
#include "interact/draggers/kiru_dragger_decorator.h"
#include "interact/kind_registry.h"
#include "interact/scene_camera.h"
#include "interact/toy_box_test.h"
#include "roles/body/i_role_body.h"
#include "roles/holders/kiru_holder_role.h"
#include "roles/views/kiru_role_view.h"
#include "unregistered/puzzle/puzzle_manager.h"
#include "unregistered/seashore/float_motion.h"
#include "unregistered/seashore/kiru_dragger_seashore_coffee_cup.h"
#include "unregistered/seashore/kiru_dragger_water_container.h"
#include "unregistered/seashore/kiru_holder_platform_dj.h"
#include "unregistered/seashore/kiru_holder_platform_front.h"
#include "unregistered/seashore/kiru_holder_sea_float.h"
#include "unregistered/seashore/kiru_holder_seashore_platform.h"
#include "unregistered/seashore/platform_grid.h"
#include "unregistered/seashore/seashore_coffee_trigger.h"
#include "unregistered/seashore/seashore_door.h"
#include "unregistered/seashore/seashore_left_desk.h"
#include "unregistered/seashore/seashore_wheel.h"

namespace kiru {
namespace {

using testing::Contains;
using testing::HasSubstr;

// The ids that Enter takes. Both the deck and the stage have a light_floor, so the floor puzzle is
// solved in either venue.
constexpr int kDeck = 1411;
constexpr int kWater = 1412;
constexpr int kStage = 1413;
constexpr int kCafe = 1414;
constexpr int kMisfits = 1415;

// A number is unique only within its own enum: 80 is the door here, the DJ desk among the holder
// types and a water container among the dragger types.
constexpr auto kGridKind = static_cast<ECustomType>(79);
constexpr auto kDoorKind = static_cast<ECustomType>(80);
constexpr auto kWheelKind = static_cast<ECustomType>(81);
constexpr auto kLeftDeskKind = static_cast<ECustomType>(82);
constexpr auto kRightDeskKind = static_cast<ECustomType>(83);

class SeashoreTest : public ToyBoxTest {
 protected:
  // The kinds are known from the launch on, and before the venue is first built.
  void Launch() {
    // Registration has to wait for this point of the launch. Each test reaches Enter only after
    // Launch, by its own call or through its fixture.
    Until("GameCore");
    Kinds().Add<PlatformGrid_CB>(kGridKind);
    Kinds().Add<SeashoreDoor_CB>(kDoorKind);
    Kinds().Add<SeashoreWheel_CB>(kWheelKind);
    Kinds().Add<SeashoreLeftDesk_CB>(kLeftDeskKind);
    Kinds().Add<SeashoreRihgtDeskFoodArea_CB>(kRightDeskKind);
    Kinds().Add<KiruHolderSeaFloat>(static_cast<EHolderType>(82));
    Kinds().Add<KiruHolderSkyFloating>(static_cast<EHolderType>(83));
    Kinds().Add<KiruHolderSeashorePlatform>(static_cast<EHolderType>(79));
    Kinds().Add<KiruHolderPlatformDJ>(static_cast<EHolderType>(80));
    Kinds().Add<KiruHolderPlatformFront>(static_cast<EHolderType>(81));
    Kinds().Add<SeashoreCoffeeTrigger_CB>(static_cast<ECustomType>(84));
    Kinds().Add<KiruDraggerWCShowhide>(static_cast<EDraggerType>(80));
    Kinds().Add<KiruDraggerDrinkableWCShowhide>(static_cast<EDraggerType>(81));
    Kinds().Add<KiruDraggerSeashoreCoffeeCup>(static_cast<EDraggerType>(82));
  }

  // Looks back over the sounds recorded so far, so the count includes earlier plays: four taps on
  // the door give 4, not 1.
  long TimesHeard(const std::string& sound) { return std::ranges::count(Sounds(), "sounds/" + sound); }
  // Asks only about sounds that are live now. This is the check for a sound that must stop with
  // its owner, which TimesHeard cannot show.
  static bool IsSounding(int sound) {
    return std::ranges::any_of(Audio().LiveSounds(),
                               [&](const auto& live) { return live.first.AudioCfgID.value == sound; });
  }
  // Several units can come from one row, so this returns all of them. The vector is the method's
  // own, and erasing from it leaves the scene's dictionary as it was.
  std::vector<Ref<IKiruUnit>> UnitsOfRow(int unitId) const {
    std::vector<Ref<IKiruUnit>> units = CurScene().SceneUnitDict.Values();
    std::erase_if(units, [&](const Ref<IKiruUnit>& unit) { return unit->KiruUnitCfg().id != unitId; });
    return units;
  }
};

// The light floor

class SeashoreGridTest : public SeashoreTest {
 protected:
  void EnterWithTip(bool tipFound) {
    Launch();
    // The tip is marked before the venue is entered, so the floors start out with it known. With
    // false, a test has to send the event for it later.
    if (tipFound) Puzzle::MarkDone(Puzzle::EPuzzleEvent::FOUND_GRID_TIP);
    Enter(kDeck);
  }
  const std::vector<PlatformGrid_CB::GridItem>& Tiles(std::string_view floor) const {
    return BehaviourOf<PlatformGrid_CB>(floor)->Grids();
  }
  // Taps each tile, by its number from 1, and lets its fade end.
  void Toggle(std::string_view floor, std::initializer_list<int> numbers) {
    for (const int number : numbers) {
      Tap(Tiles(floor)[number - 1].Root);
      // A tile ignores taps until its fade has ended. The extra 0.1 s makes sure that the next tap
      // counts even when it goes to the same tile.
      Wait(PlatformGrid_CB::GridItem::GRID_ANIM_DURATION + 0.1f);
    }
  }
  // The numbers come back in ascending order whatever the order of the taps, so a test can compare
  // them with a sorted list.
  std::vector<int> Lit(std::string_view floor) const {
    std::vector<int> lit;
    for (int number = 1; number <= static_cast<int>(Tiles(floor).size()); ++number) {
      if (Tiles(floor)[number - 1].GridState()) lit.push_back(number);
    }
    return lit;
  }
  bool Solved(std::string_view floor) const {
    // A solved floor is recognised by its being frozen, with every tile's trigger switched off. A
    // single enabled trigger makes this false, and a floor without tiles would count as solved.
    return std::ranges::none_of(Tiles(floor), [](const auto& tile) { return tile.colTrigger->IsEnabled(); });
  }
};

TEST_F(SeashoreGridTest, ExactlyThePatternSolvesTheFloorOnceTheTipIsKnownAndFreezesEveryFloor) {
  EnterWithTip(true);
  // The pattern is 2, 3, 5, 8, 10, 11. Six tiles are lit here too, but 1 stands in for 11, so
  // comparing the number of lit tiles alone would not be enough.
  Toggle("light_floor", {2, 3, 5, 8, 10, 1});
  EXPECT_FALSE(Solved("light_floor"));  // one missing and one too many
  Toggle("light_floor", {11});
  EXPECT_FALSE(Solved("light_floor"));  // one too many
  Toggle("light_floor", {1});
  EXPECT_TRUE(Solved("light_floor"));
  // No tile of this floor was tapped; it freezes because the other one was solved.
  EXPECT_TRUE(Solved("small_floor"));

  // On a frozen floor these taps must neither light tile 1 nor put out tile 2.
  Toggle("light_floor", {1, 2});
  EXPECT_EQ(Lit("light_floor"), (std::vector<int>{2, 3, 5, 8, 10, 11}));
  // Index 1 is tile 2, which is lit and opaque; index 0 is tile 1, which is dark and fully
  // transparent.
  EXPECT_EQ(Tiles("light_floor")[1].spImg->GetColor().a, 1);
  EXPECT_EQ(Tiles("light_floor")[0].spImg->GetColor().a, 0);
}

TEST_F(SeashoreGridTest, AFloorOfNineTilesChecksOnlyTheTilesItHas) {
  EnterWithTip(true);
  // Tiles 10 and 11 of the pattern do not exist on this floor, so the remaining four are the whole
  // answer.
  Toggle("small_floor", {2, 3, 5, 8});
  EXPECT_TRUE(Solved("small_floor"));
  EXPECT_TRUE(Solved("light_floor"));
}

TEST_F(SeashoreGridTest, WithoutTheTipThePatternWaitsForTheTipToBeFound) {
  EnterWithTip(false);
  Toggle("light_floor", {2, 3, 5, 8, 10, 11});
  EXPECT_FALSE(Solved("light_floor"));

  Events().Dispatch<TLXGameEvent::FOUND_SEASHORE_GRID_TIPS>({});
  EXPECT_TRUE(Puzzle::IsDone(Puzzle::EPuzzleEvent::FOUND_GRID_TIP));
  // Finding the tip does not by itself solve a floor that already shows the pattern; the check
  // comes with the next change of a tile. Lighting 12 makes one too many, and putting it out
  // restores the pattern and solves it.
  Toggle("light_floor", {12});
  EXPECT_FALSE(Solved("light_floor"));
  Toggle("light_floor", {12});
  EXPECT_TRUE(Solved("light_floor"));
}

TEST_F(SeashoreGridTest, ATileTakesNoTapWhileItFadesAndAFloorCanGoInMidFade) {
  EnterWithTip(true);
  Tap(Tiles("light_floor")[3].Root);
  Tap(Tiles("light_floor")[3].Root);
  // The state changes with the tap itself, while the colour is still on its way. Had the second
  // tap counted, tile 4 would be off again and the list empty.
  EXPECT_EQ(Lit("light_floor"), std::vector<int>{4});
  EXPECT_LT(Tiles("light_floor")[3].spImg->GetColor().a, 1);
  Wait(0.3f);
  EXPECT_EQ(Tiles("light_floor")[3].spImg->GetColor().a, 1);

  // This tap starts a fade that the disposal cuts short. The wait runs past the fade's full
  // length, and the other floor must still work after it.
  Tap(Tiles("light_floor")[3].Root);
  Interact().DisposeUnit(Unit("light_floor")->UnitIndex());
  Wait(0.5f);
  Toggle("small_floor", {1});
  EXPECT_EQ(Lit("small_floor"), std::vector<int>{1});
}

// The door and the wheel

TEST_F(SeashoreTest, TheDoorSwingsOpenAndShutAndTakesTapsInMidSwing) {
  Launch();
  Enter(kDeck);
  const auto door = BehaviourOf<SeashoreDoor_CB>("cabin_door");
  const Ref<Armature> armature = Unit("cabin_door")->TrsKiru()->Require<Armature>("door");
  using enum SeashoreDoor_CB::EDoorState;
  EXPECT_EQ(door->DoorState(), Off);

  TapUnit("cabin_door", "off");
  EXPECT_EQ(door->DoorState(), On);
  EXPECT_EQ(armature->LastAnimationName(), "dj");
  EXPECT_EQ(armature->TimeScale(), 1);
  // Half a second outlasts the swing. The armature has then gone on from "dj" to the clip for
  // rest, "lakai" when open and "hd" when shut.
  Wait(0.5f);
  EXPECT_EQ(armature->LastAnimationName(), "lakai");
  // The node that was tapped to open the door is hidden once it is open, so the next tap has to go
  // to "on".
  EXPECT_FALSE(Unit("cabin_door")->TrsKiru()->Require("off")->IsActiveInHierarchy());

  TapUnit("cabin_door", "on");
  EXPECT_EQ(door->DoorState(), Off);
  EXPECT_EQ(armature->LastAnimationName(), "dj");
  Wait(0.5f);
  EXPECT_EQ(armature->LastAnimationName(), "hd");
  // Opening runs at a time scale of 1 and shutting at -1, and the door keeps the negative scale
  // after it has come to rest.
  EXPECT_EQ(armature->TimeScale(), -1);
  EXPECT_TRUE(Unit("cabin_door")->TrsKiru()->Require("off")->IsActiveInHierarchy());

  // Halfway through the swing, a tap turns it back.
  TapUnit("cabin_door", "off");
  Wait(0.1f);
  TapUnit("cabin_door", "on");
  EXPECT_EQ(door->DoorState(), Off);
  // Each of the four taps is heard once, including the one that turns the door back in mid-swing.
  EXPECT_EQ(TimesHeard("25002"), 4);
}

class SeashoreWheelTest : public SeashoreTest {
 protected:
  // The wheel's node "1" carries the rotation. The tests keep its angle between 0 and 90 degrees,
  // well away from the wrap at a full turn.
  float Turned() const { return Unit("ship_wheel")->TrsKiru()->Require("1")->LocalEuler().z; }
  Vec2 Centre() const { return Vec2(Unit("ship_wheel")->TrsKiru()->Require("1")->Position()); }
  // Angles run counter-clockwise from the right: 90 degrees at radius 2 is the point two units
  // straight above the centre.
  Vec2 OnRim(float degrees, float radius = 1) const {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return Centre() + radius * Vec2(std::cos(radians), std::sin(radians));
  }
  // Takes the rim at `from`, pulls outwards until the drag has begun, and goes round by `by` degrees.
  void TurnBy(float from, float by, bool lift = true) {
    Down(0, At(OnRim(from)));
    // The pull goes out along a single angle, so getting the drag to begin adds no turn of its
    // own.
    for (const float radius : {1.3f, 1.6f, 2.0f}) Move(0, At(OnRim(from, radius)));
    // Small steps leave no doubt about the direction: a turn of 90 degrees advances 4.5 degrees at
    // a time.
    for (int step = 1; step <= 20; ++step) Move(0, At(OnRim(from + by * step / 20, 2)));
    // With lift set to false the finger stays down, and the caller has to raise it.
    if (lift) Up(0);
  }
};

TEST_F(SeashoreWheelTest, TurnsAsFarAsTheFingerGoesRoundAndGoesOnFromThereNextTime) {
  Launch();
  Enter(kDeck);
  TurnBy(0, 90);
  EXPECT_NEAR(Turned(), 90, 1.5f);
  EXPECT_EQ(TimesHeard("25005"), 1);
  // The finger takes hold on the opposite side, yet the wheel must not jump to it. Only the way
  // travelled counts: 90 - 45 = 45.
  TurnBy(180, -45);
  EXPECT_NEAR(Turned(), 45, 2.5f);
  // After the release the wheel must stay where it was left, without running on or turning back.
  Wait(1);
  EXPECT_NEAR(Turned(), 45, 2.5f);
}

TEST_F(SeashoreWheelTest, GoingInMidTurnSilencesItsSound) {
  Launch();
  Enter(kDeck);
  TurnBy(0, 30, false);
  EXPECT_TRUE(IsSounding(SeashoreWheel_CB::kTurnSound));
  Interact().DisposeUnit(Unit("ship_wheel")->UnitIndex());
  Step();
  EXPECT_FALSE(IsSounding(SeashoreWheel_CB::kTurnSound));
  // The finger is still down and moves on after its wheel has gone; neither this nor the lift may
  // reach the disposed unit.
  Move(0, At({0, 0}));
  Up(0);
  Step();
}

// The counters

class SeashoreDeskTest : public SeashoreTest {
 protected:
  void SetUp() override {
    Launch();
    Enter(kDeck);
  }
  Pixel AreaOf(std::string_view desk, std::string_view area) const { return At(PointOf(desk, area)); }
  // A finger comes down on the area and moves far enough for the drag to begin.
  void Grab(int finger, std::string_view desk, std::string_view area) {
    // The grip is read once, so the moves lie 20 and 40 pixels from the same point. The finger is
    // left down, and the caller glides and lifts it.
    const Pixel grip = AreaOf(desk, area);
    Down(finger, grip);
    Move(finger, Pixel{grip.x, grip.y - 20});
    Move(finger, Pixel{grip.x, grip.y - 40});
  }
  Ref<IKiruUnit> Carried(std::string_view desk) const {
    // The right counter is asked for as a SeashoreLeftDesk_CB too, so its own class has to be
    // found by that type.
    return BehaviourOf<SeashoreLeftDesk_CB>(desk)->CurCreateUnit();
  }
  // Searches by index, because units made from the same row share a name. The result is empty when
  // no unit contains this one.
  std::string CarrierOf(const IKiruUnit& unit) const {
    for (const auto& [index, other] : CurScene().SceneUnitDict) {
      if (other->ContainedUnits().Contains(unit.UnitIndex())) return other->KiruUnitCfg().unitName;
    }
    return {};
  }
};

TEST_F(SeashoreDeskTest, EachDragFromAnAreaCarriesANewItemOfItsOwnRow) {
  // The left counter comes twice, so that its second drag has to make a new unit. Area "2" also
  // shows that each counter has rows of its own: 16009 on the left, 16030 on the right.
  const std::pair<std::string_view, int> cases[] = {
      {"left_counter", 16009}, {"left_counter", 16009}, {"right_counter", 16030}};
  for (const auto& [desk, unitId] : cases) {
    Grab(0, desk, "2");
    const Ref<IKiruUnit> item = Carried(desk);
    ASSERT_TRUE(item) << desk;
    EXPECT_EQ(item->KiruUnitCfg().id, unitId);
    Glide(0, At({0, -4.4f}), 0.3f);
    Up(0);
    Wait(kSettleSeconds);
    EXPECT_EQ(CarrierOf(*item), "floor") << desk;
    // Once the finger is up the counter no longer holds on to the item, which leaves it ready for
    // the next drag.
    EXPECT_FALSE(Carried(desk));
  }
  EXPECT_EQ(UnitsOfRow(16009).size(), 2u);
  EXPECT_EQ(UnitsOfRow(16030).size(), 1u);

  Grab(0, "left_counter", "3");
  EXPECT_EQ(Carried("left_counter")->KiruUnitCfg().id, 16010);
  Up(0);
}

TEST_F(SeashoreDeskTest, AnAreaWithNoItemHandsOutNothing) {
  const size_t before = CurScene().SceneUnitDict.size();
  Grab(0, "right_counter", "4");
  Up(0);
  // The empty area is reported as a failure, which this test expects and collects. The count of
  // units then shows that nothing was spawned.
  EXPECT_THAT(TakeFailures(), Contains(HasSubstr("hands out nothing")));
  EXPECT_EQ(CurScene().SceneUnitDict.size(), before);
  EXPECT_FALSE(Carried("right_counter"));
}

TEST_F(SeashoreDeskTest, OnlyTheCarryingFingerLeadsTheItemAndASecondGrabLetsTheFirstGo) {
  Grab(0, "left_counter", "1");
  const Ref<IKiruUnit> first = Carried("left_counter");
  Glide(0, At({-5, 1}), 0.2f);
  const Vec2 held = Vec2(first->TrsKiru()->Position());

  // Another finger turning the wheel does not move it.
  Down(1, At(PointOf("ship_wheel", "1") + Vec2(1, 0)));
  Glide(1, At(PointOf("ship_wheel", "1") + Vec2(0, 2)), 0.2f);
  Up(1);
  EXPECT_EQ(Vec2(first->TrsKiru()->Position()), held);

  // The counter keeps track of one item at a time. Finger 1 takes a second one while finger 0 is
  // still down, so the first has to be let go.
  Grab(1, "left_counter", "3");
  const Ref<IKiruUnit> second = Carried("left_counter");
  EXPECT_NE(second, first);
  Glide(0, At({5, 1}), 0.2f);
  // Finger 0 has moved to the far side, but the first item no longer follows it. Only x is
  // compared, since an item that was let go is free to fall.
  EXPECT_FLOAT_EQ(Vec2(first->TrsKiru()->Position()).x, held.x);
  Up(0);
  Glide(1, At({2, -4.4f}), 0.2f);
  Up(1);
  Wait(kSettleSeconds);
  EXPECT_EQ(CarrierOf(*first), "floor");
  EXPECT_EQ(CarrierOf(*second), "floor");
}

TEST_F(SeashoreDeskTest, AnItemOrACounterThatGoesInMidDragEndsTheHandOver) {
  Grab(0, "left_counter", "2");
  // The item goes while the finger still carries it; the counter must end up with no current item
  // and not with a stale one.
  Interact().DisposeUnit(Carried("left_counter")->UnitIndex());
  Glide(0, At({0, 0}), 0.2f);
  Up(0);
  Step();
  EXPECT_FALSE(Carried("left_counter"));

  Grab(0, "left_counter", "1");
  const Ref<IKiruUnit> item = Carried("left_counter");
  // Now the counter goes and the item stays. The item belongs to the scene, so it must drop to the
  // floor like anything else that is let go.
  Interact().DisposeUnit(Unit("left_counter")->UnitIndex());
  Glide(0, At({0, 0}), 0.2f);
  Up(0);
  Wait(kSettleSeconds);
  ASSERT_TRUE(item);
  EXPECT_EQ(CarrierOf(*item), "floor");
}

// The floats

class SeashoreFloatTest : public SeashoreTest {
 protected:
  void SetUp() override {
    Launch();
    Enter(kWater);
  }
  // The height is relative to the parent node, so two readings can be compared only while the unit
  // has the same parent.
  float Height(std::string_view name) const { return Unit(name)->TrsKiru()->LocalPosition().y; }
  // The lowest and highest local height, as against `from`, over that time.
  std::pair<float, float> RangeOver(std::string_view name, float from, float seconds) {
    // Both ends start at 0, so a unit that never moves gives {0, 0}, and low is never positive nor
    // high negative.
    float low = 0, high = 0;
    // A second counts as 60 steps and a part of a step is dropped: 1.5 s makes 90 steps.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      Step();
      low = std::min(low, Height(name) - from);
      high = std::max(high, Height(name) - from);
    }
    return {low, high};
  }
  bool Floats(std::string_view holder, std::string_view name) const {
    const KiruIndex unit = Unit(name)->UnitIndex();
    // The two kinds of float are looked up separately. A holder that is not a sea float has to be
    // a sky float.
    if (const auto sea = BehaviourOf<KiruHolderSeaFloat>(holder)) return sea->IsFloating(unit);
    return BehaviourOf<KiruHolderSkyFloating>(holder)->IsFloating(unit);
  }
};

TEST_F(SeashoreFloatTest, WhatFallsOntoTheSeaFloatSplashesAndBobsUntilItIsTakenOff) {
  Carry("duck", PositionOf("sea_float") + Vec2(0, 2), 0);
  Until("the duck lands", [&] { return Floats("sea_float", "duck"); });
  EXPECT_EQ(CarrierOf("duck"), "sea_float");
  EXPECT_EQ(TimesHeard("37002"), 1);
  const float landed = Height("duck");
  // The second pass must keep to the same range as the first; a motion that crept upwards would
  // leave it.
  for (int pass = 0; pass < 2; ++pass) {
    const auto [low, high] = RangeOver("duck", landed, FloatMotion::ANIM_DURATION);
    EXPECT_NEAR(high, FloatMotion::kRise, 0.01f);
    EXPECT_GT(low, -0.01f);
  }

  Carry("duck", {-7, -4.4f});
  EXPECT_EQ(CarrierOf("duck"), "floor");
  EXPECT_FALSE(Floats("sea_float", "duck"));
  // Exact equality is asked for below, as even a slight remaining bob would mean that the motion
  // was not stopped when the duck was taken off.
  const float still = Height("duck");
  Wait(1);
  EXPECT_EQ(Height("duck"), still);
}

TEST_F(SeashoreFloatTest, TheCloudsUnitsFloatUntilTheVenueIsResetAndTheCloudItselfCannotBeTaken) {
  EXPECT_TRUE(Floats("sky_cloud", "teddy"));
  EXPECT_TRUE(Floats("sky_cloud", "trophy"));
  Carry("beach_ball", PositionOf("sky_cloud") + Vec2(0, 0.2f), 0);
  ASSERT_EQ(CarrierOf("beach_ball"), "sky_cloud");
  EXPECT_TRUE(Floats("sky_cloud", "beach_ball"));
  // Placed by hand, it has no pause: each pass starts where the last one ended.
  const float placed = Height("beach_ball");
  const auto [low, high] = RangeOver("beach_ball", placed, 2 * FloatMotion::ANIM_DURATION);
  EXPECT_NEAR(high, FloatMotion::kRise, 0.01f);
  EXPECT_GT(low, -0.01f);

  const Vec2 cloud = PositionOf("sky_cloud");
  // The cloud is pulled down by more than two units, yet its position afterwards must be exactly
  // what it was.
  Drag(At(cloud + Vec2(0, -0.4f)), At(cloud + Vec2(0, -3)));
  Wait(0.5f);
  EXPECT_EQ(PositionOf("sky_cloud"), cloud);

  Events().Dispatch<EGameEvent::RESET_CURRENT_SCENE_STATE>(Interact().CurScene());
  // The height is read after the reset, so the test asks that the motion has stopped and not that
  // the unit is at a particular height.
  const float teddy = Height("teddy");
  Wait(1);
  EXPECT_EQ(Height("teddy"), teddy);
  EXPECT_FALSE(Floats("sky_cloud", "teddy"));
}

TEST_F(SeashoreFloatTest, ADefaultUnitSentHomeToTheCloudFloatsAboutItsHomeAgain) {
  Carry("teddy", {-7, -4.4f});
  ASSERT_EQ(CarrierOf("teddy"), "floor");
  Events().Dispatch<EGameEvent::ROLLBACK_TARGET_UNIT>(Unit("teddy")->UnitIndex());
  Step();
  ASSERT_EQ(CarrierOf("teddy"), "sky_cloud");
  // One step after the rollback the cloud already carries the teddy; whether it floats is asked
  // only after this further wait.
  Wait(0.6f);
  EXPECT_TRUE(Floats("sky_cloud", "teddy"));
  // Home is the row's spot on the cloud, level with its hold area.
  const auto [low, high] = RangeOver("teddy", 0, 2 * FloatMotion::ANIM_DURATION + 1.5f);
  EXPECT_GT(low, -0.01f) << "not pulled back towards the floor";
  EXPECT_LT(high, FloatMotion::kRise + 0.01f);
}

TEST_F(SeashoreFloatTest, AFloatThatGoesTakesItsMotionAlong) {
  Carry("duck", PositionOf("sea_float") + Vec2(0, 2), 0);
  Until("the duck lands", [&] { return Floats("sea_float", "duck"); });
  Interact().DisposeUnit(Unit("sea_float")->UnitIndex());
  Interact().DisposeUnit(Unit("sky_cloud")->UnitIndex());
  // A full pass goes by without either float. The check that follows only needs the ball to be
  // still there.
  Wait(FloatMotion::ANIM_DURATION);
  EXPECT_EQ(Unit("beach_ball")->KiruUnitCfg().unitName, "beach_ball");
}

// The stage

class SeashoreStageTest : public SeashoreTest {
 protected:
  void SetUp() override {
    Launch();
    Puzzle::MarkDone(Puzzle::EPuzzleEvent::FOUND_GRID_TIP);
    Enter(kStage);
  }
  Ref<KiruHolderSeashorePlatform> Stage() const { return BehaviourOf<KiruHolderSeashorePlatform>("stage"); }
  Ref<KiruHolderPlatformDJ> Desk() const { return BehaviourOf<KiruHolderPlatformDJ>("dj_desk"); }
  bool Shows(std::string_view unit, std::string_view path) const {
    // A part counts as shown only when its parents are active too, and a path that does not exist
    // is an error, not a "no".
    return Unit(unit)->TrsKiru()->Require(path)->IsActiveInHierarchy();
  }
  // The music of the stage and whether everything on it agrees with that.
  bool Playing() const {
    const Ref<AudioClipBase> music = Stage()->SoundClip();
    // Both flags are asked, so that a paused clip counts as silent whatever IsPlaying says of it.
    const bool playing = music && music->IsPlaying() && !music->IsPausing();
    for (const std::string_view part : {"l_eff", "r_eff", "sounds/left/ring", "sounds/right/ring"})
      EXPECT_EQ(Shows("stage", part), Stage()->Sounds().front().AnimState()) << part;
    return playing;
  }
  long LiveMusic() const {
    // Only the stage's own music is counted, so other sounds that are live at the moment do not
    // disturb the result.
    return std::ranges::count_if(Audio().LiveSounds(), [](const auto& live) {
      return live.first.AudioCfgID.value == KiruHolderSeashorePlatform::kMusic;
    });
  }
  void SolveTheFloor() {
    // Expects a floor with no tile lit: a tap on a lit tile would put it out. Once solved the
    // floor takes no more taps, so one call per test is the limit.
    for (const int number : PlatformGrid_CB::GridRes) {
      Tap(BehaviourOf<PlatformGrid_CB>("light_floor")->Grids()[number - 1].Root);
      Wait(0.3f);
    }
  }
};

TEST_F(SeashoreStageTest, EachTapOnTheBackdropShowsTheNextPicture) {
  const Ref<SpriteRenderer> bg = Unit("stage")->TrsKiru()->Require<SpriteRenderer>("bg");
  // Picture 1 is up at the start, so the first tap leads to 2 and the fourth comes round to 1
  // again.
  for (const int shown : {2, 3, 4, 1}) {
    TapUnit("stage", "bgcollider");
    EXPECT_EQ(bg->GetSprite(), AssetbundleModule::LoadAsset<Sprite>(
                                   fmt::format("images/kiruscene/seashore/Hai_cbg_{}", shown)));
  }
  EXPECT_EQ(Stage()->CurBgIndex(), 4);
}

TEST_F(SeashoreStageTest, AnyButtonSwitchesTheOneMusicAndEveryButtonAndEffectTogether) {
  EXPECT_FALSE(Playing());
  TapUnit("stage", "sounds/left");
  EXPECT_TRUE(Playing());
  const Ref<AudioClipBase> music = Stage()->SoundClip();
  EXPECT_TRUE(music->Loop());
  Step(2);
  // The tap was on the left button, but the right one has to animate as well.
  EXPECT_EQ(Unit("stage")->TrsKiru()->Require<Animator>("sounds/right/sound")->StateName(), "play");

  // The buttons share a single switch: left starts the music, right stops it, and left starts it
  // again.
  TapUnit("stage", "sounds/right");
  EXPECT_FALSE(Playing());
  TapUnit("stage", "sounds/left");
  EXPECT_TRUE(Playing());
  EXPECT_EQ(Stage()->SoundClip(), music);
  EXPECT_EQ(LiveMusic(), 1);

  // A reset pauses it and leaves the buttons lit; showing the venue again brings it back.
  Events().Dispatch<EGameEvent::RESET_CURRENT_SCENE_STATE>(Interact().CurScene());
  EXPECT_TRUE(music->IsPausing());
  EXPECT_TRUE(Stage()->Sounds().front().AnimState());
  LeaveAndComeBack();
  EXPECT_TRUE(Playing());

  Interact().DisposeUnit(Unit("stage")->UnitIndex());
  Step();
  EXPECT_EQ(LiveMusic(), 0);
}

TEST_F(SeashoreStageTest, SolvingTheFloorRevealsTheDiamondOnceAndATapHidesIt) {
  using enum KiruHolderPlatformDJ::EAnimState;
  EXPECT_EQ(Desk()->AnimState(), idle);
  EXPECT_FALSE(Shows("dj_desk", "main/diamond"));

  SolveTheFloor();
  EXPECT_EQ(Desk()->AnimState(), show);
  EXPECT_EQ(TimesHeard("25005"), 1);
  EXPECT_TRUE(Shows("dj_desk", "main/diamond"));
  // The diamond is visible from the start of the reveal; this waits for the end, when the animator
  // has finished "show".
  Until("the diamond sparkles", [&] { return !Desk()->IsRevealing(); });
  EXPECT_TRUE(Unit("dj_desk")->TrsKiru()->Require<Animator>("main")->HasFinished("show"));

  Events().Dispatch<TLXGameEvent::PLATFORM_GRID_RES_RIGHT>();
  EXPECT_EQ(TimesHeard("25005"), 1);
  TapUnit("dj_desk", "main/diamond");
  EXPECT_FALSE(Shows("dj_desk", "main/diamond"));
  // The tap hides the diamond but does not take the desk back to idle, so the reveal cannot start
  // over.
  EXPECT_EQ(Desk()->AnimState(), show);
}

TEST_F(SeashoreStageTest, TheDeskCanGoInMidReveal) {
  SolveTheFloor();
  ASSERT_TRUE(Desk()->IsRevealing());
  Interact().DisposeUnit(Unit("dj_desk")->UnitIndex());
  Wait(1);
}

TEST_F(SeashoreStageTest, EachLampInFrontIsLitAndPutOutByItsOwnTap) {
  const auto lamps = BehaviourOf<KiruHolderPlatformFront>("stage_lamps");
  // Reads the lamps afresh at every call, in the order of Flares(): flares/b is the second entry
  // and flares/c the third.
  const auto lit = [&] {
    std::vector<bool> states;
    for (const auto& lamp : lamps->Flares()) states.push_back(lamp.FlareState());
    return states;
  };
  EXPECT_EQ(lit(), (std::vector<bool>{false, false, false}));
  TapUnit("stage_lamps", "flares/b");
  TapUnit("stage_lamps", "flares/c");
  EXPECT_EQ(lit(), (std::vector<bool>{false, true, true}));
  EXPECT_TRUE(Shows("stage_lamps", "flares/b/light"));
  Step(2);
  EXPECT_EQ(Unit("stage_lamps")->TrsKiru()->Require<Animator>("flares/b")->StateName(), "flare");
  TapUnit("stage_lamps", "flares/b");
  EXPECT_EQ(lit(), (std::vector<bool>{false, false, true}));
  EXPECT_FALSE(Shows("stage_lamps", "flares/b/light"));

  // The lamps' own bar still takes things.
  Carry("duck", PointOf("stage_lamps", "collider"));
  EXPECT_EQ(CarrierOf("duck"), "stage_lamps");
}

// The cafe

class SeashoreCafeTest : public SeashoreTest {
 protected:
  using enum KiruDraggerWaterContainer::EWaterState;

  void SetUp() override {
    Launch();
    Enter(kCafe);
  }
  KiruDraggerWaterContainer::EWaterState StateOf(std::string_view name) const {
    // The jug and the cups are all found by their common type, whichever showhide or cup class
    // they were registered with.
    return BehaviourOf<KiruDraggerWaterContainer>(name)->WaterState();
  }
  Ref<SpriteRenderer> FullOf(std::string_view name) const {
    return Unit(name)->TrsKiru()->Require<SpriteRenderer>("full");
  }
  bool ShowsFull(std::string_view name) const { return FullOf(name)->GetNode().IsActiveInHierarchy(); }
  // Comparing this with a renderer's sprite relies on loading the same path twice giving an equal
  // Ref.
  Ref<Sprite> Drink(std::string_view sprite) const {
    return AssetbundleModule::LoadAsset<Sprite>(std::string(KiruDraggerSeashoreCoffeeCup::IMG_BASE_PATH) +
                                                std::string(sprite));
  }
  // The event names a row and a collider. Units of one row share the id, so the collider decides
  // which of them is filled.
  void Fill(std::string_view name, Ref<Collider> collider) {
    Events().Dispatch<TLXGameEvent::TRY_TO_FULLFILL_WATER_CONTAINER>(
        {{Unit(name)->KiruUnitCfg().id}, collider, 0});
  }
  // Holds the finger about there for a few checks.
  void Hover(int finger, Vec2 world, int frames = 25) {
    const Pixel at = At(world);
    // The finger shifts between x and x + 1 pixel, so it keeps moving from frame to frame while
    // staying in place.
    for (int frame = 0; frame < frames; ++frame) Move(finger, Pixel{at.x + frame % 2, at.y});
  }
  // Where the finger is while the unit that it carries has its root at `root`.
  Vec2 FingerFor(std::string_view name, Vec2 root) const {
    // The unit's root is the finger's place plus the drag offset, so the offset is taken off here.
    // For a root at (4, -1) and an offset of (0, 1) the finger goes to (4, -2). The unit must have
    // been picked up first.
    return root - Vec2(BehaviourOf<KiruDraggerDecorator>(name)->DragOffset());
  }
  // Lifts the cup from its home straight up until its root is under the outlet, and holds it there.
  void HoldUnder(std::string_view outlet) {
    const Vec2 under = PointOf("coffee_machine", fmt::format("trigger/{}", outlet)) + Vec2(0, -0.6f);
    PickUp(0, "cafe_cup");
    // Sideways at the cup's own height first, and only then up: a slanting path could bring it
    // under a neighbouring outlet on the way. The finger is still down at the end.
    Glide(0, At(FingerFor("cafe_cup", {under.x, PositionOf("cafe_cup").y})), 0.2f);
    Glide(0, At(FingerFor("cafe_cup", under)), 0.3f);
    Hover(0, FingerFor("cafe_cup", under));
  }
  Vec2 Mouth() const {
    const IRoleBody& body = BehaviourOf<KiruHolderRoleNew>("rabbit")->RoleUnitView().MainBody();
    for (const Ref<Collider>& collider : Unit("rabbit")->AllColliders()) {
      // The body alone knows what each collider stands for, so they are tried in turn until one is
      // of the type Mouse.
      if (body.ColliderTypeOf(collider) == EBodyColliderType::Mouse) return collider->WorldBounds().Center();
    }
    Fail("the rabbit has no mouth");
  }
  // Carries the cup so that the point just above the finger is at the rabbit's mouth, and holds it there.
  void OfferToTheRabbit() {
    const Ref<Camera> camera = SceneCam().KiruCam();
    // The distance of 100 is in screen pixels, so the point is moved in screen space and then
    // turned back into world space.
    const Vec2 finger = camera->ScreenToWorld(camera->WorldToScreen(Mouth()) - Vec2(0, 100));
    Glide(0, At(finger), 0.3f);
    Hover(0, finger);
  }
};

TEST_F(SeashoreCafeTest, AContainerIsFilledAndEmptiedOnlyThroughItsOwnColliders) {
  EXPECT_EQ(StateOf("water_jug"), Empty);
  EXPECT_FALSE(ShowsFull("water_jug"));
  // The id is the jug's but the collider is another unit's; the next event has the right collider
  // but names no row. Neither may fill the jug.
  Fill("water_jug", Unit("drink_cup")->AllColliders().front());
  EXPECT_EQ(StateOf("water_jug"), Empty);
  Events().Dispatch<TLXGameEvent::TRY_TO_FULLFILL_WATER_CONTAINER>(
      {{}, Unit("water_jug")->AllColliders().front(), 0});
  EXPECT_EQ(StateOf("water_jug"), Empty);

  Fill("water_jug", Unit("water_jug")->AllColliders().front());
  // Filling a jug that is already full changes nothing, which the single sound below confirms.
  Fill("water_jug", Unit("water_jug")->AllColliders().front());
  EXPECT_EQ(StateOf("water_jug"), Full);
  EXPECT_TRUE(ShowsFull("water_jug"));
  EXPECT_EQ(TimesHeard("11018"), 1);

  Events().Dispatch<TLXGameEvent::TRY_TO_EMPTY_WATER_CONTIANER>(
      {{Unit("water_jug")->KiruUnitCfg().id}, Unit("water_jug")->AllColliders().front()});
  EXPECT_EQ(StateOf("water_jug"), Empty);
  EXPECT_FALSE(ShowsFull("water_jug"));
}

TEST_F(SeashoreCafeTest, ARoleDrinksFromACupHeldJustBelowItsMouthAndEmptiesIt) {
  Fill("drink_cup", Unit("drink_cup")->AllColliders().front());
  PickUp(0, "drink_cup");
  OfferToTheRabbit();
  // The cup is emptied while it is still in the hand, before the finger lets go.
  EXPECT_EQ(StateOf("drink_cup"), Empty);
  Up(0);
  Wait(kSettleSeconds);

  // An empty one is drunk from all the same, once the role has finished the last drink.
  PickUp(0, "drink_cup");
  OfferToTheRabbit();
  Up(0);
  Wait(kSettleSeconds);
  EXPECT_EQ(CarrierOf("drink_cup"), "floor");
}

TEST_F(SeashoreCafeTest, ACupKeepsToItsFingerWhileAnotherFingerCarriesSomethingElse) {
  PickUp(0, "drink_cup");
  Glide(0, At(FingerFor("drink_cup", {-2, -1})), 0.2f);
  PickUp(1, "water_jug");
  Glide(1, At(FingerFor("water_jug", {4, -1})), 0.2f);
  // Finger 0 moves again after finger 1 has taken the jug. If the two were mixed up, the cup would
  // stop following or the jug would leave x = 4.
  Glide(0, At(FingerFor("drink_cup", {-3, -1})), 0.2f);
  EXPECT_NEAR(PositionOf("drink_cup").x, -3, 0.05f);
  EXPECT_NEAR(PositionOf("water_jug").x, 4, 0.05f);
  Up(0);
  Up(1);
  Wait(kSettleSeconds);
  EXPECT_EQ(CarrierOf("drink_cup"), "floor") << "let go, not left in the air";
  EXPECT_EQ(CarrierOf("water_jug"), "floor");
}

TEST_F(SeashoreCafeTest, TheFireSwapsWhichOfOutletsFourAndFiveIsOpen) {
  const auto machine = BehaviourOf<SeashoreCoffeeTrigger_CB>("coffee_machine");
  EXPECT_FALSE(machine->FireState());
  EXPECT_FALSE(Unit("coffee_machine")->TrsKiru()->Require("trigger/4")->IsActiveInHierarchy());
  TapUnit("coffee_machine", "trigger/5");
  EXPECT_TRUE(machine->FireState());
  EXPECT_TRUE(Unit("coffee_machine")->TrsKiru()->Require("fire")->IsActiveInHierarchy());
  EXPECT_FALSE(Unit("coffee_machine")->TrsKiru()->Require("trigger/5")->IsActiveInHierarchy());
  // Only outlets 4 and 5 work the fire; a tap on another one leaves it burning.
  TapUnit("coffee_machine", "trigger/3");
  EXPECT_TRUE(machine->FireState());
  TapUnit("coffee_machine", "trigger/4");
  EXPECT_FALSE(machine->FireState());
  EXPECT_TRUE(Unit("coffee_machine")->TrsKiru()->Require("trigger/5")->IsActiveInHierarchy());
}

TEST_F(SeashoreCafeTest, ACupUnderAnOutletFillsWithItsDrinkAndKeepsItUntilItIsDrunk) {
  HoldUnder("4");  // shut while the fire is out
  // The cup was held long enough to fill, so staying empty shows that a closed outlet gives
  // nothing.
  EXPECT_EQ(StateOf("cafe_cup"), Empty);
  Up(0);
  Wait(kSettleSeconds);
  HoldUnder("3");
  EXPECT_EQ(StateOf("cafe_cup"), Full);
  EXPECT_EQ(FullOf("cafe_cup")->GetSprite(), Drink("Hai_wu_86"));
  EXPECT_EQ(TimesHeard("11018"), 1);
  // The jug comes from another row, so filling the cup must leave it empty.
  EXPECT_EQ(StateOf("water_jug"), Empty);
  Up(0);
  Wait(kSettleSeconds);

  HoldUnder("1");
  // The cup still holds the drink from outlet 3; a full cup is not refilled with another one. It
  // has to be drunk before outlet 2 can give it a different sprite.
  EXPECT_EQ(FullOf("cafe_cup")->GetSprite(), Drink("Hai_wu_86"));
  OfferToTheRabbit();
  EXPECT_EQ(StateOf("cafe_cup"), Empty);
  Glide(0, At(FingerFor("cafe_cup", {-3, -4.4f})), 0.3f);  // out of the rabbit's way
  Up(0);
  Wait(kSettleSeconds);

  HoldUnder("2");
  EXPECT_EQ(StateOf("cafe_cup"), Full);
  EXPECT_EQ(FullOf("cafe_cup")->GetSprite(), Drink("Hai_wu_85"));
  // The cup goes while it is in the hand and under the outlet, and the finger keeps moving without
  // it.
  Interact().DisposeUnit(Unit("cafe_cup")->UnitIndex());
  Hover(0, {0, 0});
  Up(0);
  Step();
}

TEST_F(SeashoreCafeTest, OnlyTheCupUnderTheOutletFillsAndNotAnotherOfItsRow) {
  // The twin has the same row id, so a fill meant for the first cup names the twin as well. Only
  // the collider can keep them apart.
  const Ref<IKiruUnit> twin = CurScene().SpawnUnit(Unit("cafe_cup")->KiruUnitCfg().id);
  twin->TrsKiru()->SetPosition({-2.5f, -4.4f, 0});
  const auto twinCup = twin->GetTargetBehaviourDecorator<KiruDraggerWaterContainer>();
  HoldUnder("3");
  ASSERT_EQ(StateOf("cafe_cup"), Full);
  EXPECT_NE(twinCup->WaterState(), Full) << "far from the outlet";
  Up(0);
  Wait(kSettleSeconds);

  // The id is taken from the first cup, which is also the twin's, and the collider is the twin's
  // own, so this time the twin is filled.
  Fill("cafe_cup", twin->TrsKiru()->Require<Collider>("collider"));
  EXPECT_EQ(twinCup->WaterState(), Full) << "a fill through its own collider";
}

TEST_F(SeashoreTest, AMisbuiltMachineOrStageSaysSoAndWorksWithWhatItHas) {
  Launch();
  Enter(kMisfits);
  EXPECT_THAT(TakeFailures(), testing::IsSupersetOf({HasSubstr("fewer than five outlets"),
                                                     HasSubstr("the outlet 'tea' is named by no drink")}));
  // Without outlets 4 and 5 a tap changes nothing; without buttons the stage's showing is silent.
  TapUnit("small_machine", "trigger/4");
  EXPECT_FALSE(BehaviourOf<SeashoreCoffeeTrigger_CB>("small_machine")->FireState());
  // Showing the venue again is what brings back the music of a stage that was playing. A stage
  // without buttons must come through it with no clip and its effects hidden.
  LeaveAndComeBack();
  EXPECT_FALSE(Unit("quiet_stage")->TrsKiru()->Require("l_eff")->IsActiveInHierarchy());
  EXPECT_FALSE(BehaviourOf<KiruHolderSeashorePlatform>("quiet_stage")->SoundClip());
}

}  // namespace

}  // namespace kiru
