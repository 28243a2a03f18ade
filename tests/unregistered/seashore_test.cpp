#include <algorithm>
#include <cmath>

#include "engine/anim/armature.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/audio_clip_base.h"
#include "framework/events/game_event_dispatcher.h"
#include "unregistered/puzzle/puzzle_manager.h"
#include "unregistered/seashore/float_motion.h"
#include "unregistered/seashore_test.h"

namespace kiru {
namespace {

using testing::Contains;
using testing::HasSubstr;

// The light floor

class SeashoreGridTest : public SeashoreTest {
 protected:
  void EnterWithTip(bool tipFound) {
    Launch();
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
      Wait(PlatformGrid_CB::GridItem::GRID_ANIM_DURATION + 0.1f);
    }
  }
  std::vector<int> Lit(std::string_view floor) const {
    std::vector<int> lit;
    for (int number = 1; number <= static_cast<int>(Tiles(floor).size()); ++number) {
      if (Tiles(floor)[number - 1].GridState()) lit.push_back(number);
    }
    return lit;
  }
  bool Solved(std::string_view floor) const {
    return std::ranges::none_of(Tiles(floor), [](const auto& tile) { return tile.colTrigger->IsEnabled(); });
  }
};

TEST_F(SeashoreGridTest, ExactlyThePatternSolvesTheFloorOnceTheTipIsKnownAndFreezesEveryFloor) {
  EnterWithTip(true);
  Toggle("light_floor", {2, 3, 5, 8, 10, 1});
  EXPECT_FALSE(Solved("light_floor"));  // one missing and one too many
  Toggle("light_floor", {11});
  EXPECT_FALSE(Solved("light_floor"));  // one too many
  Toggle("light_floor", {1});
  EXPECT_TRUE(Solved("light_floor"));
  EXPECT_TRUE(Solved("small_floor"));

  Toggle("light_floor", {1, 2});
  EXPECT_EQ(Lit("light_floor"), (std::vector<int>{2, 3, 5, 8, 10, 11}));
  EXPECT_EQ(Tiles("light_floor")[1].spImg->GetColor().a, 1);
  EXPECT_EQ(Tiles("light_floor")[0].spImg->GetColor().a, 0);
}

TEST_F(SeashoreGridTest, AFloorOfNineTilesChecksOnlyTheTilesItHas) {
  EnterWithTip(true);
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
  Toggle("light_floor", {12});
  EXPECT_FALSE(Solved("light_floor"));
  Toggle("light_floor", {12});
  EXPECT_TRUE(Solved("light_floor"));
}

TEST_F(SeashoreGridTest, ATileTakesNoTapWhileItFadesAndAFloorCanGoInMidFade) {
  EnterWithTip(true);
  Tap(Tiles("light_floor")[3].Root);
  Tap(Tiles("light_floor")[3].Root);
  EXPECT_EQ(Lit("light_floor"), std::vector<int>{4});
  EXPECT_LT(Tiles("light_floor")[3].spImg->GetColor().a, 1);
  Wait(0.3f);
  EXPECT_EQ(Tiles("light_floor")[3].spImg->GetColor().a, 1);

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
  Wait(0.5f);
  EXPECT_EQ(armature->LastAnimationName(), "lakai");
  EXPECT_FALSE(Unit("cabin_door")->TrsKiru()->Require("off")->IsActiveInHierarchy());

  TapUnit("cabin_door", "on");
  EXPECT_EQ(door->DoorState(), Off);
  EXPECT_EQ(armature->LastAnimationName(), "dj");
  Wait(0.5f);
  EXPECT_EQ(armature->LastAnimationName(), "hd");
  EXPECT_EQ(armature->TimeScale(), -1);
  EXPECT_TRUE(Unit("cabin_door")->TrsKiru()->Require("off")->IsActiveInHierarchy());

  // Halfway through the swing, a tap turns it back.
  TapUnit("cabin_door", "off");
  Wait(0.1f);
  TapUnit("cabin_door", "on");
  EXPECT_EQ(door->DoorState(), Off);
  EXPECT_EQ(TimesHeard("25002"), 4);
}

class SeashoreWheelTest : public SeashoreTest {
 protected:
  float Turned() const { return Unit("ship_wheel")->TrsKiru()->Require("1")->LocalEuler().z; }
  Vec2 Centre() const { return Vec2(Unit("ship_wheel")->TrsKiru()->Require("1")->Position()); }
  Vec2 OnRim(float degrees, float radius = 1) const {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return Centre() + radius * Vec2(std::cos(radians), std::sin(radians));
  }
  // Takes the rim at `from`, pulls outwards until the drag has begun, and goes round by `by` degrees.
  void TurnBy(float from, float by, bool lift = true) {
    Down(0, At(OnRim(from)));
    for (const float radius : {1.3f, 1.6f, 2.0f}) Move(0, At(OnRim(from, radius)));
    for (int step = 1; step <= 20; ++step) Move(0, At(OnRim(from + by * step / 20, 2)));
    if (lift) Up(0);
  }
};

TEST_F(SeashoreWheelTest, TurnsAsFarAsTheFingerGoesRoundAndGoesOnFromThereNextTime) {
  Launch();
  Enter(kDeck);
  TurnBy(0, 90);
  EXPECT_NEAR(Turned(), 90, 1.5f);
  EXPECT_EQ(TimesHeard("25005"), 1);
  TurnBy(180, -45);
  EXPECT_NEAR(Turned(), 45, 2.5f);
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
    const Pixel grip = AreaOf(desk, area);
    Down(finger, grip);
    Move(finger, Pixel{grip.x, grip.y - 20});
    Move(finger, Pixel{grip.x, grip.y - 40});
  }
  Ref<IKiruUnit> Carried(std::string_view desk) const {
    return BehaviourOf<SeashoreLeftDesk_CB>(desk)->CurCreateUnit();
  }
  std::string CarrierOf(const IKiruUnit& unit) const {
    for (const auto& [index, other] : CurScene().SceneUnitDict) {
      if (other->ContainedUnits().Contains(unit.UnitIndex())) return other->KiruUnitCfg().unitName;
    }
    return {};
  }
};

TEST_F(SeashoreDeskTest, EachDragFromAnAreaCarriesANewItemOfItsOwnRow) {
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

  Grab(1, "left_counter", "3");
  const Ref<IKiruUnit> second = Carried("left_counter");
  EXPECT_NE(second, first);
  Glide(0, At({5, 1}), 0.2f);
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
  Interact().DisposeUnit(Carried("left_counter")->UnitIndex());
  Glide(0, At({0, 0}), 0.2f);
  Up(0);
  Step();
  EXPECT_FALSE(Carried("left_counter"));

  Grab(0, "left_counter", "1");
  const Ref<IKiruUnit> item = Carried("left_counter");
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
  float Height(std::string_view name) const { return Unit(name)->TrsKiru()->LocalPosition().y; }
  // The lowest and highest local height, as against `from`, over that time.
  std::pair<float, float> RangeOver(std::string_view name, float from, float seconds) {
    float low = 0, high = 0;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      Step();
      low = std::min(low, Height(name) - from);
      high = std::max(high, Height(name) - from);
    }
    return {low, high};
  }
  bool Floats(std::string_view holder, std::string_view name) const {
    const KiruIndex unit = Unit(name)->UnitIndex();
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
  for (int pass = 0; pass < 2; ++pass) {
    const auto [low, high] = RangeOver("duck", landed, FloatMotion::ANIM_DURATION);
    EXPECT_NEAR(high, FloatMotion::kRise, 0.01f);
    EXPECT_GT(low, -0.01f);
  }

  Carry("duck", {-7, -4.4f});
  EXPECT_EQ(CarrierOf("duck"), "floor");
  EXPECT_FALSE(Floats("sea_float", "duck"));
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
  Drag(At(cloud + Vec2(0, -0.4f)), At(cloud + Vec2(0, -3)));
  Wait(0.5f);
  EXPECT_EQ(PositionOf("sky_cloud"), cloud);

  Events().Dispatch<EGameEvent::RESET_CURRENT_SCENE_STATE>(Interact().CurScene());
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
  Wait(FloatMotion::ANIM_DURATION);
  EXPECT_EQ(Unit("beach_ball")->KiruUnitCfg().unitName, "beach_ball");
}

TEST_F(SeashoreTest, AMisbuiltMachineOrStageSaysSoAndWorksWithWhatItHas) {
  Launch();
  Enter(kMisfits);
  EXPECT_THAT(TakeFailures(), testing::IsSupersetOf({HasSubstr("fewer than five outlets"),
                                                     HasSubstr("the outlet 'tea' is named by no drink")}));
  // Without outlets 4 and 5 a tap changes nothing; without buttons the stage's showing is silent.
  TapUnit("small_machine", "trigger/4");
  EXPECT_FALSE(BehaviourOf<SeashoreCoffeeTrigger_CB>("small_machine")->FireState());
  LeaveAndComeBack();
  EXPECT_FALSE(Unit("quiet_stage")->TrsKiru()->Require("l_eff")->IsActiveInHierarchy());
  EXPECT_FALSE(BehaviourOf<KiruHolderSeashorePlatform>("quiet_stage")->SoundClip());
}

}  // namespace
}  // namespace kiru
