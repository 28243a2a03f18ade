#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/armature.h"
#include "engine/anim/particles.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "framework/audio/audio_clip_base.h"
#include "interact/scene_camera.h"
#include "unregistered/hotel_test.h"

namespace kiru {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(HotelTest, ACurtainStartsOffSilentlyAndEachTapTurnsItWithItsOwnSound) {
  EnterRooms();
  EXPECT_TRUE(Shows("window_curtain", "off"));
  EXPECT_FALSE(Shows("window_curtain", "on"));
  EXPECT_EQ(TimesHeard(20004) + TimesHeard(23004), 0);

  TapUnit("window_curtain");
  EXPECT_TRUE(Shows("window_curtain", "on"));
  EXPECT_FALSE(Shows("window_curtain", "off"));
  EXPECT_EQ(TimesHeard(20004), 1);
  EXPECT_EQ(TimesHeard(23004), 0);
  TapUnit("window_curtain");
  EXPECT_TRUE(Shows("window_curtain", "off"));
  EXPECT_EQ(TimesHeard(23004), 1);

  LeaveAndComeBack();
  EXPECT_TRUE(Shows("window_curtain", "off")) << "a visit changes nothing";
  const long before = TimesHeard(20004) + TimesHeard(23004);
  TapUnit("quiet_curtain");
  TapUnit("quiet_curtain");
  EXPECT_TRUE(Shows("quiet_curtain", "off"));
  EXPECT_EQ(TimesHeard(20004) + TimesHeard(23004), before) << "a row with no sounds is silent";
  TapUnit("half_curtain");
  TapUnit("half_curtain");
  EXPECT_TRUE(Shows("half_curtain", "off"));
  EXPECT_EQ(TimesHeard(23008), 1) << "a row with one sound has none for turning off";
}

TEST_F(HotelTest, TheDrawerCoverShowsWhatIsBehindItOnlyWhileOn) {
  EnterRooms();
  EXPECT_FALSE(Shows("drawer_toy"));
  TapUnit("drawer_cover");
  EXPECT_TRUE(Shows("drawer_toy"));
  EXPECT_EQ(TimesHeard(20004), 1);
  TapUnit("drawer_cover");
  EXPECT_FALSE(Shows("drawer_toy"));
  EXPECT_EQ(TimesHeard(23004), 1);
}

TEST_F(HotelTest, ADrawerCoverWithNothingBehindItSaysSoAndWorksAsACurtain) {
  Launch();
  RegisterHotelKinds();
  Enter(kHotelCellar);
  EXPECT_THAT(TakeFailures(), ElementsAre(testing::HasSubstr("no unit 99999")));
  TapUnit("lost_cover");
  EXPECT_TRUE(Shows("lost_cover", "on"));
  TapUnit("lost_cover");
  EXPECT_TRUE(Shows("lost_cover", "off"));
}

TEST_F(HotelTest, TheCentreLightStartsLitFromItsRowAndATapDarkensItWithoutASound) {
  EnterRooms();
  const auto lamp = BehaviourOf<HotelCenterLight_CB>("centre_light");
  const auto figure = Unit("centre_light")->TrsKiru()->Require<Armature>("lamp");
  const auto glow = Unit("centre_light")->TrsKiru()->Require<Particles>("glow");
  EXPECT_THAT(ear.inits, ElementsAre(true));
  EXPECT_THAT(ear.updates, IsEmpty());
  EXPECT_TRUE(lamp->ShowState());
  EXPECT_EQ(figure->LastAnimationName(), "hd");
  EXPECT_TRUE(figure->IsPlaying());
  EXPECT_TRUE(glow->IsPlaying());

  TapUnit("centre_light");
  EXPECT_FALSE(lamp->ShowState());
  EXPECT_EQ(figure->LastAnimationName(), "mo");
  EXPECT_THAT(ear.updates, ElementsAre(false));
  EXPECT_EQ(TimesHeard(20004), 0) << "its row's sounds are not for it";
  TapUnit("centre_light");
  EXPECT_THAT(ear.updates, ElementsAre(false, true));
  EXPECT_EQ(figure->LastAnimationName(), "hd");
  LeaveAndComeBack();
  EXPECT_THAT(ear.inits, ElementsAre(true)) << "only the first showing sets it from the row";
}

TEST_F(HotelTest, TheTapRunsWaterUntilTappedAgainAndLeavingSilencesOnlyItsSound) {
  EnterRooms();
  const auto tap = BehaviourOf<HotelStopcock_CB>("bath_tap");
  const auto water = Unit("bath_tap")->TrsKiru()->Require<Particles>("water");
  EXPECT_FALSE(tap->WaterState());
  EXPECT_FALSE(IsSounding(23010));

  TapUnit("bath_tap", "handle_collider");
  EXPECT_TRUE(tap->WaterState());
  EXPECT_TRUE(water->IsPlaying());
  EXPECT_TRUE(IsSounding(23010));

  Leave();
  Step();
  EXPECT_FALSE(IsSounding(23010));
  EXPECT_TRUE(water->IsPlaying());
  LeaveAndComeBack();
  EXPECT_TRUE(IsSounding(23010)) << "coming back starts the running water's sound again";
  EXPECT_EQ(TimesHeard(23010), 2);

  TapUnit("bath_tap", "spout_collider");
  EXPECT_FALSE(tap->WaterState());
  Step();
  EXPECT_FALSE(IsSounding(23010));
  Until("the water has stopped", [&] { return !water->IsPlaying(); });
}

TEST_F(HotelTest, EachRoleSleepsOnTheNearestFreePlaceAndAFullBedTakesNoMore) {
  EnterRooms();
  const Vec2 bed = PositionOf("hotel_bed");
  const auto sleepsAt = [&](std::string_view role, std::string_view place) {
    const Vec2 sortNode = Unit(role)->TrsSortRoot()->Position();
    EXPECT_LT(Distance(sortNode, PointOf("hotel_bed", place)), 0.06f) << role << " is not on " << place;
  };
  Carry("teddy", bed + Vec2(-0.3f, 0.6f));
  EXPECT_EQ(CarrierOf("teddy"), "hotel_bed") << "a thing lies on the bed without taking a place";
  Carry("rabbit", bed + Vec2(1.7f, 0.6f));
  EXPECT_EQ(CarrierOf("rabbit"), "hotel_bed");
  EXPECT_TRUE(BodyOf("rabbit").IfLying);
  EXPECT_FALSE(BodyOf("rabbit").ifOpenInertia);
  sleepsAt("rabbit", "nodes/right");
  Carry("cat", bed + Vec2(1.8f, 0.6f));
  sleepsAt("cat", "nodes/middle");
  Carry("deer", bed + Vec2(2.2f, 0.6f));
  sleepsAt("deer", "nodes/left");
  Carry("fox", bed + Vec2(0, 0.6f));
  EXPECT_NE(CarrierOf("fox"), "hotel_bed") << "every place is taken";
  EXPECT_FALSE(BodyOf("fox").IfLying);

  Carry("cat", {-7, -5});
  EXPECT_EQ(CarrierOf("cat"), "floor");
  EXPECT_FALSE(BodyOf("cat").IfLying);
  EXPECT_TRUE(BodyOf("cat").ifOpenInertia);
  Carry("fox", bed + Vec2(-2.5f, 0.6f));
  EXPECT_EQ(CarrierOf("fox"), "hotel_bed");
  sleepsAt("fox", "nodes/middle");
}

TEST_F(HotelTest, ABedWithNoPlacesRefusesEveryRole) {
  EnterRooms();
  Carry("rabbit", PositionOf("placeless_bed") + Vec2(0, 0.5f));
  EXPECT_NE(CarrierOf("rabbit"), "placeless_bed");
  EXPECT_FALSE(BodyOf("rabbit").IfLying);
}

TEST_F(HotelTest, ARoleWhoStartsOnAFullBedOnlyRestsThere) {
  Launch();
  RegisterHotelKinds();
  Enter(kHotelInn);
  EXPECT_EQ(CarrierOf("rabbit"), "narrow_bed");
  EXPECT_EQ(CarrierOf("cat"), "narrow_bed");
  EXPECT_NE(BodyOf("rabbit").IfLying, BodyOf("cat").IfLying) << "one place, one sleeper";
}

using WallState = HotelWallPaint_CB::EPaintState;
using BalloonState = HotelBalloon_CB::EBalloonState;

TEST_F(HotelTest, TheWallDoorOpensOnceItsButtonCallsUpTheBalloonAndItsSpotPutsItAway) {
  EnterRooms();
  const auto wall = BehaviourOf<HotelWallPaint_CB>("wall_paint");
  const auto balloon = BehaviourOf<HotelBalloon_CB>("rising_balloon");
  const auto sparkle = Unit("wall_paint")->TrsKiru()->Require<Particles>("sparkle");
  const auto button = Unit("wall_paint")->TrsKiru()->Require<Collider>("button");
  EXPECT_TRUE(sparkle->IsPlaying());
  EXPECT_EQ(wall->PaintState(), WallState::idle);
  EXPECT_FALSE(button->IsEnabled());
  EXPECT_FALSE(Shows("rising_balloon", "balloon"));

  TapUnit("wall_paint", "paint");
  EXPECT_TRUE(Puzzle::IsDone(Puzzle::EPuzzleEvent::HOTEL_WALLPAINT_BEEN_TRIGGERED));
  EXPECT_EQ(wall->PaintState(), WallState::idle) << "only the door opens the door";
  Until("the sparkle has gone", [&] { return !sparkle->IsPlaying(); });
  TapUnit("wall_paint", "door");
  EXPECT_EQ(wall->PaintState(), WallState::show);
  EXPECT_EQ(TimesHeard(20004), 1);
  TapUnit("wall_paint", "door");
  EXPECT_EQ(TimesHeard(20004), 1) << "a door that is opening takes no tap";
  Until("the door is open", [&] { return wall->PaintState() == WallState::shown; });
  EXPECT_TRUE(button->IsEnabled());

  TapUnit("wall_paint", "button");
  EXPECT_EQ(wall->PaintState(), WallState::hide);
  EXPECT_FALSE(button->IsEnabled());
  EXPECT_TRUE(Shows("rising_balloon", "balloon"));
  EXPECT_EQ(balloon->BalloonState(), BalloonState::hd1);
  EXPECT_FALSE(Shows("rising_balloon", "spot"));
  Until("the balloon has risen", [&] { return balloon->BalloonState() == BalloonState::hd3; });
  EXPECT_TRUE(Shows("rising_balloon", "spot"));
  EXPECT_EQ(TimesHeard(23014), 1);

  TapUnit("rising_balloon", "string");
  EXPECT_EQ(balloon->BalloonState(), BalloonState::hd3) << "only the spot puts it away";
  TapUnit("rising_balloon", "spot");
  EXPECT_EQ(balloon->BalloonState(), BalloonState::hd2);
  EXPECT_FALSE(Shows("rising_balloon", "spot"));
  Events().Dispatch<TLXGameEvent::PRESS_HOTEL_WALLPAINT_BUTTON>();
  EXPECT_EQ(balloon->BalloonState(), BalloonState::hd2) << "a balloon that is up does not rise again";

  Leave();
  EXPECT_EQ(wall->PaintState(), WallState::idle);
  LeaveAndComeBack();
  TapUnit("wall_paint", "door");
  EXPECT_EQ(wall->PaintState(), WallState::idle) << "the door opens once in its life";
}

TEST_F(HotelTest, LeavingWhileTheDoorOpensLeavesItOpen) {
  EnterRooms();
  const auto wall = BehaviourOf<HotelWallPaint_CB>("wall_paint");
  TapUnit("wall_paint", "door");
  Leave();
  EXPECT_EQ(wall->PaintState(), WallState::shown);
  EXPECT_TRUE(Unit("wall_paint")->TrsKiru()->Require<Collider>("button")->IsEnabled());
}

TEST_F(HotelTest, OnceTheDiamondIsFoundTheDoorStaysShutAndTheBalloonFloatsFromTheStart) {
  using enum Puzzle::EPuzzleEvent;
  EnterRooms({PURPLE_DIAMOND_COLLECTED, HOTEL_WALLPAINT_BEEN_TRIGGERED});
  const auto wall = BehaviourOf<HotelWallPaint_CB>("wall_paint");
  const auto balloon = BehaviourOf<HotelBalloon_CB>("rising_balloon");
  EXPECT_FALSE(Unit("wall_paint")->TrsKiru()->Require<Particles>("sparkle")->IsPlaying());
  EXPECT_FALSE(Unit("wall_paint")->TrsKiru()->Require<Collider>("door")->IsEnabled());
  TapUnit("wall_paint", "door");
  EXPECT_EQ(wall->PaintState(), WallState::idle);
  EXPECT_TRUE(Shows("rising_balloon", "balloon"));
  EXPECT_EQ(balloon->BalloonState(), BalloonState::hd2);
  EXPECT_FALSE(Shows("rising_balloon", "spot"));
  Events().Dispatch<TLXGameEvent::PRESS_HOTEL_WALLPAINT_BUTTON>();
  EXPECT_EQ(balloon->BalloonState(), BalloonState::hd2);
}

TEST_F(HotelTest, UnitsDisposedInMidActionLeaveNoSoundOrSleeperBehind) {
  EnterRooms();
  TapUnit("bath_tap", "handle_collider");
  TapUnit("wall_paint", "door");
  Carry("rabbit", PositionOf("hotel_bed") + Vec2(0, 0.6f));
  ASSERT_EQ(CarrierOf("rabbit"), "hotel_bed");
  for (const std::string_view name :
       {"bath_tap", "wall_paint", "hotel_bed", "rising_balloon", "centre_light"})
    Interact().DisposeUnit(Unit(name)->UnitIndex());
  Events().Dispatch<TLXGameEvent::PRESS_HOTEL_WALLPAINT_BUTTON>();
  Wait(kSettleSeconds);
  EXPECT_FALSE(IsSounding(23010));
  EXPECT_EQ(CarrierOf("rabbit"), "floor");
  TapUnit("window_curtain");
  EXPECT_TRUE(Shows("window_curtain", "on"));
}

using ChairState = HotelRockChair_CB::EChairState;

TEST_F(HotelTest, TheChairRocksWhileEitherSeatIsTakenAndItsRidersKeepTheirPlaceOnIt) {
  EnterGarden();
  const auto chair = BehaviourOf<HotelRockChair_CB>("rock_chair");
  const auto figure = Unit("rock_chair")->TrsKiru()->Require<Armature>("figure");
  const Vec2 cushionAtRest = PositionOf("chair_cushion");
  EXPECT_EQ(chair->ChairState(), ChairState::Idle);
  EXPECT_FALSE(figure->IsPlaying());
  EXPECT_EQ(Unit("chair_cushion")->TrsKiru()->Position().z, 0);

  const auto sitOn = [&](std::string_view who, std::string_view seat) {
    Carry(who, PointOf(seat, "main/holdRoot/point") + Vec2(0, 0.3f));
    ASSERT_EQ(CarrierOf(who), seat);
  };
  sitOn("rabbit", "chair_seat_b");
  EXPECT_EQ(chair->ChairState(), ChairState::Rocking);
  EXPECT_TRUE(figure->IsPlaying());
  EXPECT_TRUE(IsSounding(23011));
  Until("the cushion rides along",
        [&] { return Distance(PositionOf("chair_cushion"), cushionAtRest) > 0.1f; });
  // It follows before the figure takes its next pose, so it may be a frame behind.
  EXPECT_LT(Distance(PositionOf("chair_cushion") - cushionAtRest, chair->BonePos() - chair->BoneOringinPos),
            0.02f);

  Leave();
  Step();
  EXPECT_FALSE(IsSounding(23011)) << "the creak leaves with the child";
  EXPECT_EQ(chair->ChairState(), ChairState::Rocking);
  LeaveAndComeBack();
  EXPECT_TRUE(IsSounding(23011));

  sitOn("cat", "chair_seat_a");
  Carry("rabbit", {-8.5f, -5});
  EXPECT_EQ(chair->ChairState(), ChairState::Rocking) << "the other seat is still taken";
  Carry("cat", {-7, -5});
  EXPECT_EQ(chair->ChairState(), ChairState::Idle);
  Step();
  EXPECT_FALSE(IsSounding(23011));
  EXPECT_LT(Distance(PositionOf("chair_cushion"), cushionAtRest), 1e-4f)
      << "at rest, the rider is where it began";
}

TEST_F(HotelTest, AChairDisposedWhileItRocksFallsSilent) {
  EnterGarden();
  Carry("rabbit", PointOf("chair_seat_a", "main/holdRoot/point") + Vec2(0, 0.3f));
  ASSERT_TRUE(IsSounding(23011));
  Interact().DisposeUnit(Unit("rock_chair")->UnitIndex());
  Step(2);
  EXPECT_FALSE(IsSounding(23011));
  const Vec2 cushion = PositionOf("chair_cushion");
  Wait(0.5f);
  EXPECT_EQ(PositionOf("chair_cushion"), cushion) << "with no chair, its rider stays put";
}

TEST_F(HotelTest, ARockingSeatShakesWhileSomeoneSitsOnIt) {
  EnterGarden();
  const auto rocker = Unit("rocking_stool")->TrsKiru()->Require<Animator>();
  EXPECT_EQ(rocker->StateName(), "idle");
  Carry("teddy", PointOf("rocking_stool", "main/holdRoot/point") + Vec2(0, 0.3f));
  ASSERT_EQ(CarrierOf("teddy"), "rocking_stool");
  EXPECT_EQ(rocker->StateName(), "shake");
  Carry("rabbit", PointOf("rocking_stool", "main/holdRoot/point") + Vec2(0, 0.3f));
  EXPECT_EQ(CarrierOf("rabbit"), "rocking_stool");
  EXPECT_NE(CarrierOf("teddy"), "rocking_stool");
  EXPECT_EQ(rocker->StateName(), "shake") << "the newcomer sits at once";
  Carry("rabbit", {-8.5f, -5});
  EXPECT_EQ(rocker->StateName(), "idle");
}

TEST_F(HotelTest, ARockingSeatBuiltWithSomeoneOnItShakesFromTheStart) {
  EnterGarden();
  EXPECT_EQ(CarrierOf("stool_teddy"), "full_stool");
  Step();
  EXPECT_EQ(Unit("full_stool")->TrsKiru()->Require<Animator>()->StateName(), "shake");
}

TEST_F(HotelTest, APetalOverTheWaterIsTakenAtTheNextLookAndGoesHome) {
  EnterGarden();
  const Vec2 home = PositionOf("pink_petal");
  PickUp(0, "pink_petal");
  const long smokeBefore = TimesHeard(23008);
  // A look is taken as the petal moves, on every tenth frame.
  for (int move = 0; move < 20 && TimesHeard(23008) == smokeBefore; ++move)
    MoveTo(0, "pink_petal", PositionOf("water_pool") + Vec2(0.9f + 0.05f * (move % 2), 0));
  ASSERT_GT(TimesHeard(23008), smokeBefore) << "the pool has not taken the petal";
  EXPECT_EQ(TimesHeard(23008), smokeBefore + 1) << "the first pool collider that takes it ends the look";
  Up(0);
  Wait(kSettleSeconds);
  EXPECT_EQ(CarrierOf("pink_petal"), "floor");
  EXPECT_LT(Distance(PositionOf("pink_petal"), home), 0.06f);
  EXPECT_NE(CarrierOf("pink_petal"), "water_pool") << "the rest of the drag, its end too, is ignored";

  Carry("white_petal", {6, 0});
  EXPECT_EQ(TimesHeard(23008), smokeBefore + 1) << "away from the water it is a petal like any other";
  PickUp(0, "green_leaf");
  for (int move = 0; move < 20; ++move)
    MoveTo(0, "green_leaf", PositionOf("water_pool") + Vec2(-0.9f + 0.05f * (move % 2), 0));
  Up(0);
  Wait(kSettleSeconds);
  EXPECT_EQ(TimesHeard(23008), smokeBefore + 1) << "the pool takes only the petals that it can show";
}

TEST_F(HotelTest, ThePoolMurmursFainterWithDistanceAndNotAtAllAfterTheChildHasLeft) {
  EnterGarden();
  const auto pool = BehaviourOf<KiruHolderWaterpool>("water_pool");
  Step(2);
  ASSERT_TRUE(pool->FloatingClip());
  const Vec2 camera = SceneCam().KiruCam()->GetNode().Position();
  const float distance = Distance(PositionOf("water_pool"), camera);
  EXPECT_NEAR(pool->FloatingClip()->Volume(), 1 - distance / 20, 1e-4f);

  Leave();
  Step(2);
  EXPECT_EQ(pool->FloatingClip()->Volume(), 0);
  LeaveAndComeBack();
  EXPECT_NEAR(pool->FloatingClip()->Volume(), 1 - distance / 20, 1e-4f);
  EXPECT_EQ(TimesHeard(23009), 1) << "one murmur for the pool's life";

  Interact().DisposeUnit(Unit("water_pool")->UnitIndex());
  Step();
  EXPECT_FALSE(IsSounding(23009));
}

}  // namespace
}  // namespace kiru
