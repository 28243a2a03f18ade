/*
 * Plays through the hotel's rooms, cellar, inn and garden, and checks their furniture, lamps,
 * beds, puzzle door, chairs, pool and soil bed. The base fixture launches the app, adds the kinds
 * for the chosen scene and only then enters it, while the bed fixture builds on it and always
 * starts in the garden. Tests act through taps, carries and raw finger moves, or send an event
 * directly when a toy's own control can't be used. They then read the state from behaviours,
 * nodes, animations and sounds. Many toys are also left or disposed in mid-action, to see what
 * stays behind.
 */
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/armature.h"
#include "engine/anim/particles.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "framework/audio/audio_clip_base.h"
#include "framework/audio/audio_module.h"
#include "interact/kind_registry.h"
#include "interact/scene_camera.h"
#include "interact/toy_box_test.h"
#include "roles/body/role_body.h"
#include "roles/views/kiru_role_view.h"
#include "unregistered/hotel/hotel_balloon.h"
#include "unregistered/hotel/hotel_center_light.h"
#include "unregistered/hotel/hotel_curtain.h"
#include "unregistered/hotel/hotel_rock_chair.h"
#include "unregistered/hotel/hotel_soil_field.h"
#include "unregistered/hotel/hotel_stopcock.h"
#include "unregistered/hotel/hotel_wall_paint.h"
#include "unregistered/hotel/kiru_dragger_garden_seed_bag.h"
#include "unregistered/hotel/kiru_dragger_hotel_petal.h"
#include "unregistered/hotel/kiru_holder_hotel_bed.h"
#include "unregistered/hotel/kiru_holder_rocking_chair.h"
#include "unregistered/hotel/kiru_holder_waterpool.h"
#include "unregistered/puzzle/puzzle_manager.h"

namespace kiru {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kHotelRooms = 1321;
constexpr int kHotelGarden = 1322;
constexpr int kHotelCellar = 1323;
constexpr int kHotelInn = 1324;

// Hears the light events that the lamps send to the room.
class LightEar : public Object {
 public:
  // Holds the values in the order they came, so a test can check both how many there were and
  // their sequence.
  std::vector<bool> inits;
  // Keeps the flag of each update and drops the index it came with.
  std::vector<bool> updates;
};

class HotelTest : public ToyBoxTest {
 protected:
  // The kinds that no table names yet go by the numbers that the fixtures give them.
  static void RegisterHotelKinds() {
    // These calls need a launched app, so callers launch first. The numbers must match those used
    // for the hotel's rooms.
    Kinds().Add<HotelCurtain_CB>(static_cast<ECustomType>(65));
    Kinds().Add<HotelDrawerCover_CB>(static_cast<ECustomType>(66));
    Kinds().Add<HotelCenterLight_CB>(static_cast<ECustomType>(67));
    Kinds().Add<HotelStopcock_CB>(static_cast<ECustomType>(68));
    Kinds().Add<HotelWallPaint_CB>(static_cast<ECustomType>(69));
    Kinds().Add<HotelBalloon_CB>(static_cast<ECustomType>(70));
    // Holders are numbered apart from custom kinds, so 65 here does not clash with the curtain's
    // 65.
    Kinds().Add<KiruHolderHotelBed>(static_cast<EHolderType>(65));
  }
  // The store's steps given are done.
  void EnterRooms(std::initializer_list<Puzzle::EPuzzleEvent> done = {}) {
    Launch();
    // The steps are marked after the launch and before the entry, because the wall and the balloon
    // pick their starting state from them.
    for (const Puzzle::EPuzzleEvent step : done) Puzzle::MarkDone(step);
    RegisterHotelKinds();
    // Both listeners must be in place before the room is entered: the centre light sends its first
    // state during the entry, and a later listener would miss it.
    Events().AddEventListener<EGameEvent::INIT_LIGHT_STATE>(
        &ear,
        [this](const Payload<EGameEvent::INIT_LIGHT_STATE>& init) { ear.inits.push_back(init.value1); });
    Events().AddEventListener<EGameEvent::UPDATE_SCENE_LIGHT_INTENSITY>(
        &ear, [this](const DKValue<KiruIndex, bool>& update) { ear.updates.push_back(update.value); });
    Enter(kHotelRooms);
  }

  // The garden reuses some numbers of the rooms, so a test enters one of the two.
  void EnterGarden() {
    Launch();
    // Here 65 is the rocking chair, while in the rooms it is the curtain. The two sets of kinds
    // can't share one app, and each garden test therefore starts with its own launch.
    Kinds().Add<HotelRockChair_CB>(static_cast<ECustomType>(65));
    Kinds().Add<HotelRockChairPosSync_CB>(static_cast<ECustomType>(66));
    Kinds().Add<KiruHolderRockingChair>(static_cast<EHolderType>(66));
    Kinds().Add<KiruHolderWaterpool>(static_cast<EHolderType>(67));
    Kinds().Add<KiruDraggerHotelPetal>(static_cast<EDraggerType>(65));
    Kinds().Add<HotelSoilField_CB>(static_cast<ECustomType>(67));
    Kinds().Add<KiruDraggerGardenSeedBag>(static_cast<EDraggerType>(66));
    Enter(kHotelGarden);
  }

  // A node counts as shown only if its parents are active too.
  bool Shows(std::string_view unit, std::string_view path = "") const {
    return Unit(unit)->TrsKiru()->Require(path)->IsActiveInHierarchy();
  }
  // Counts how often a sound was started, whether or not it still plays. IsSounding looks only at
  // what is live now, so a stopped loop gives 1 here and false there.
  long TimesHeard(int sound) { return std::ranges::count(Sounds(), "sounds/" + std::to_string(sound)); }
  static bool IsSounding(int sound) {
    return std::ranges::any_of(Audio().LiveSounds(), [&](const auto& live) {
      return live.first.AssetPath == "sounds/" + std::to_string(sound);
    });
  }
  // Sends just the event that goes with leaving, so a test can look at the units in between,
  // before LeaveAndComeBack makes the visit complete.
  static void Leave() { Events().Dispatch<EGameEvent::RESET_CURRENT_SCENE_STATE>(Interact().CurScene()); }
  // Dereferences the role's body at once, so it may be asked only of units that have one.
  const RoleBody& BodyOf(std::string_view role) const { return *RoleBodyOf(*Unit(role)); }

  LightEar ear;
};

TEST_F(HotelTest, ACurtainStartsOffSilentlyAndEachTapTurnsItWithItsOwnSound) {
  EnterRooms();
  EXPECT_TRUE(Shows("window_curtain", "off"));
  EXPECT_FALSE(Shows("window_curtain", "on"));
  // Both sounds are added up, so 0 means that setting the first state played neither of them.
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
  // Counted after the return and before the silent curtain is tapped, so that the sounds of the
  // earlier taps don't blur the comparison.
  const long before = TimesHeard(20004) + TimesHeard(23004);
  TapUnit("quiet_curtain");
  TapUnit("quiet_curtain");
  EXPECT_TRUE(Shows("quiet_curtain", "off"));
  EXPECT_EQ(TimesHeard(20004) + TimesHeard(23004), before) << "a row with no sounds is silent";
  // The first tap turns it on and plays 23008, the second turns it off and must play nothing,
  // which leaves the count at 1.
  TapUnit("half_curtain");
  TapUnit("half_curtain");
  EXPECT_TRUE(Shows("half_curtain", "off"));
  EXPECT_EQ(TimesHeard(23008), 1) << "a row with one sound has none for turning off";
}

TEST_F(HotelTest, TheDrawerCoverShowsWhatIsBehindItOnlyWhileOn) {
  EnterRooms();
  // The toy is a unit of its own in the room, so the cover has to reach beyond its own nodes to
  // show and hide it.
  EXPECT_FALSE(Shows("drawer_toy"));
  TapUnit("drawer_cover");
  EXPECT_TRUE(Shows("drawer_toy"));
  EXPECT_EQ(TimesHeard(20004), 1);
  TapUnit("drawer_cover");
  EXPECT_FALSE(Shows("drawer_toy"));
  EXPECT_EQ(TimesHeard(23004), 1);
}

TEST_F(HotelTest, ADrawerCoverWithNothingBehindItSaysSoAndWorksAsACurtain) {
  // Launches by hand because EnterRooms would go to the rooms. The cellar's cover points to unit
  // 99999, which does not exist, and that is reported once on entry.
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
  // The first state goes out as an init event and not as an update, so the list of updates has to
  // stay empty until the first tap.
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

// Water and sound are separate here: a tap rules both, but leaving the room stops only the sound
// while the state and the particles go on.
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
  // Once for the tap and once for the return, so the sound was started anew and not merely left
  // running.
  EXPECT_EQ(TimesHeard(23010), 2);

  // The tap was turned on by its handle and is turned off by its spout, so both colliders switch
  // the same state.
  TapUnit("bath_tap", "spout_collider");
  EXPECT_FALSE(tap->WaterState());
  Step();
  EXPECT_FALSE(IsSounding(23010));
  // The state changes at the tap, but drops already in the air fall on, so the end of the
  // particles is waited for.
  Until("the water has stopped", [&] { return !water->IsPlaying(); });
}

TEST_F(HotelTest, EachRoleSleepsOnTheNearestFreePlaceAndAFullBedTakesNoMore) {
  EnterRooms();
  const Vec2 bed = PositionOf("hotel_bed");
  // Measures the role's sort root and not its unit root, since that is the node which is laid on
  // the place. It may be off by up to 0.06.
  const auto sleepsAt = [&](std::string_view role, std::string_view place) {
    const Vec2 sortNode = Unit(role)->TrsSortRoot()->Position();
    EXPECT_LT(Distance(sortNode, PointOf("hotel_bed", place)), 0.06f) << role << " is not on " << place;
  };
  // If the teddy took a place, the three roles that follow could not all lie down.
  Carry("teddy", bed + Vec2(-0.3f, 0.6f));
  EXPECT_EQ(CarrierOf("teddy"), "hotel_bed") << "a thing lies on the bed without taking a place";
  Carry("rabbit", bed + Vec2(1.7f, 0.6f));
  EXPECT_EQ(CarrierOf("rabbit"), "hotel_bed");
  EXPECT_TRUE(BodyOf("rabbit").IfLying);
  EXPECT_FALSE(BodyOf("rabbit").ifOpenInertia);
  sleepsAt("rabbit", "nodes/right");
  // Dropped almost where the rabbit was, at 1.8 against 1.7, the cat finds the right place taken
  // and gets the middle one. The deer is dropped further right still and gets the left one, the
  // last that is free.
  Carry("cat", bed + Vec2(1.8f, 0.6f));
  sleepsAt("cat", "nodes/middle");
  Carry("deer", bed + Vec2(2.2f, 0.6f));
  sleepsAt("deer", "nodes/left");
  Carry("fox", bed + Vec2(0, 0.6f));
  EXPECT_NE(CarrierOf("fox"), "hotel_bed") << "every place is taken";
  EXPECT_FALSE(BodyOf("fox").IfLying);

  // Carrying the cat away must free the middle place and undo both of its flags, or the fox could
  // not lie down next.
  Carry("cat", {-7, -5});
  EXPECT_EQ(CarrierOf("cat"), "floor");
  EXPECT_FALSE(BodyOf("cat").IfLying);
  EXPECT_TRUE(BodyOf("cat").ifOpenInertia);
  // Dropped towards the left, but the deer still sleeps there, so the only free place is the
  // middle one.
  Carry("fox", bed + Vec2(-2.5f, 0.6f));
  EXPECT_EQ(CarrierOf("fox"), "hotel_bed");
  sleepsAt("fox", "nodes/middle");
}

TEST_F(HotelTest, ABedWithNoPlacesRefusesEveryRole) {
  EnterRooms();
  // Teddy needed no place on the other bed, but a role does, so a bed without any must turn the
  // rabbit away.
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
  // Either of them may get the place, depending on who is put down first, so the test asks only
  // that the two differ.
  EXPECT_NE(BodyOf("rabbit").IfLying, BodyOf("cat").IfLying) << "one place, one sleeper";
}

using WallState = HotelWallPaint_CB::EPaintState;
using BalloonState = HotelBalloon_CB::EBalloonState;

TEST_F(HotelTest, TheWallDoorOpensOnceItsButtonCallsUpTheBalloonAndItsSpotPutsItAway) {
  EnterRooms();
  // The wall goes from idle through show, shown and hide, and back to idle. The balloon goes from
  // hd1 to hd3 and, once put away, to hd2, so its numbers do not follow the order in time.
  const auto wall = BehaviourOf<HotelWallPaint_CB>("wall_paint");
  const auto balloon = BehaviourOf<HotelBalloon_CB>("rising_balloon");
  const auto sparkle = Unit("wall_paint")->TrsKiru()->Require<Particles>("sparkle");
  const auto button = Unit("wall_paint")->TrsKiru()->Require<Collider>("button");
  EXPECT_TRUE(sparkle->IsPlaying());
  EXPECT_EQ(wall->PaintState(), WallState::idle);
  EXPECT_FALSE(button->IsEnabled());
  EXPECT_FALSE(Shows("rising_balloon", "balloon"));

  // A tap on the paint marks the puzzle step and ends the sparkle, but leaves the door alone.
  TapUnit("wall_paint", "paint");
  EXPECT_TRUE(Puzzle::IsDone(Puzzle::EPuzzleEvent::HOTEL_WALLPAINT_BEEN_TRIGGERED));
  EXPECT_EQ(wall->PaintState(), WallState::idle) << "only the door opens the door";
  // Waits because the particles already out have to fade before the effect counts as stopped.
  Until("the sparkle has gone", [&] { return !sparkle->IsPlaying(); });
  TapUnit("wall_paint", "door");
  EXPECT_EQ(wall->PaintState(), WallState::show);
  EXPECT_EQ(TimesHeard(20004), 1);
  // The count of the door's sound stays at 1, which shows that the second tap did not start the
  // opening over.
  TapUnit("wall_paint", "door");
  EXPECT_EQ(TimesHeard(20004), 1) << "a door that is opening takes no tap";
  // The button becomes usable only at the end of the opening, so a tap sent earlier would find its
  // collider off.
  Until("the door is open", [&] { return wall->PaintState() == WallState::shown; });
  EXPECT_TRUE(button->IsEnabled());

  // One press does two things at once: the door starts to close and gives up its button, and the
  // balloon appears in hd1 with its spot still hidden.
  TapUnit("wall_paint", "button");
  EXPECT_EQ(wall->PaintState(), WallState::hide);
  EXPECT_FALSE(button->IsEnabled());
  EXPECT_TRUE(Shows("rising_balloon", "balloon"));
  EXPECT_EQ(balloon->BalloonState(), BalloonState::hd1);
  EXPECT_FALSE(Shows("rising_balloon", "spot"));
  // The spot comes out only when the balloon has risen, so the tap that puts the balloon away
  // can't come too early.
  Until("the balloon has risen", [&] { return balloon->BalloonState() == BalloonState::hd3; });
  EXPECT_TRUE(Shows("rising_balloon", "spot"));
  EXPECT_EQ(TimesHeard(23014), 1);

  TapUnit("rising_balloon", "string");
  EXPECT_EQ(balloon->BalloonState(), BalloonState::hd3) << "only the spot puts it away";
  TapUnit("rising_balloon", "spot");
  EXPECT_EQ(balloon->BalloonState(), BalloonState::hd2);
  EXPECT_FALSE(Shows("rising_balloon", "spot"));
  // The door's button is off by now, so the event is sent by hand to reach a balloon that is
  // already up.
  Events().Dispatch<TLXGameEvent::PRESS_HOTEL_WALLPAINT_BUTTON>();
  EXPECT_EQ(balloon->BalloonState(), BalloonState::hd2) << "a balloon that is up does not rise again";

  Leave();
  EXPECT_EQ(wall->PaintState(), WallState::idle);
  LeaveAndComeBack();
  // The wall is idle again, just as at the start, yet the tap does nothing: the state alone does
  // not tell whether the door may open.
  TapUnit("wall_paint", "door");
  EXPECT_EQ(wall->PaintState(), WallState::idle) << "the door opens once in its life";
}

TEST_F(HotelTest, LeavingWhileTheDoorOpensLeavesItOpen) {
  EnterRooms();
  const auto wall = BehaviourOf<HotelWallPaint_CB>("wall_paint");
  TapUnit("wall_paint", "door");
  // Leaving must not strand the door half-way. It jumps to the end of the opening, with the button
  // switched on, as if the animation had run out.
  Leave();
  EXPECT_EQ(wall->PaintState(), WallState::shown);
  EXPECT_TRUE(Unit("wall_paint")->TrsKiru()->Require<Collider>("button")->IsEnabled());
}

TEST_F(HotelTest, OnceTheDiamondIsFoundTheDoorStaysShutAndTheBalloonFloatsFromTheStart) {
  using enum Puzzle::EPuzzleEvent;
  // Both steps are done before the entry, so the wall and the balloon have to find their final
  // states while they are being set up.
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
  // The balloon starts in hd2, the state it would reach after being put away, so the button's
  // event must not make it rise.
  Events().Dispatch<TLXGameEvent::PRESS_HOTEL_WALLPAINT_BUTTON>();
  EXPECT_EQ(balloon->BalloonState(), BalloonState::hd2);
}

TEST_F(HotelTest, UnitsDisposedInMidActionLeaveNoSoundOrSleeperBehind) {
  EnterRooms();
  // Three things are left in the middle here: running water, an opening door and a sleeper on the
  // bed.
  TapUnit("bath_tap", "handle_collider");
  TapUnit("wall_paint", "door");
  Carry("rabbit", PositionOf("hotel_bed") + Vec2(0, 0.6f));
  ASSERT_EQ(CarrierOf("rabbit"), "hotel_bed");
  for (const std::string_view name :
       {"bath_tap", "wall_paint", "hotel_bed", "rising_balloon", "centre_light"})
    Interact().DisposeUnit(Unit(name)->UnitIndex());
  // Sent after both the wall and the balloon are gone, so a listener that either left behind would
  // be called here.
  Events().Dispatch<TLXGameEvent::PRESS_HOTEL_WALLPAINT_BUTTON>();
  Wait(kSettleSeconds);
  EXPECT_FALSE(IsSounding(23010));
  EXPECT_EQ(CarrierOf("rabbit"), "floor");
  // A unit that was not disposed must still answer, which shows that the room itself goes on
  // working.
  TapUnit("window_curtain");
  EXPECT_TRUE(Shows("window_curtain", "on"));
}

using ChairState = HotelRockChair_CB::EChairState;

TEST_F(HotelTest, TheChairRocksWhileEitherSeatIsTakenAndItsRidersKeepTheirPlaceOnIt) {
  EnterGarden();
  const auto chair = BehaviourOf<HotelRockChair_CB>("rock_chair");
  const auto figure = Unit("rock_chair")->TrsKiru()->Require<Armature>("figure");
  // Taken before anyone sits down, as the measure for both the ride and the return to rest.
  const Vec2 cushionAtRest = PositionOf("chair_cushion");
  EXPECT_EQ(chair->ChairState(), ChairState::Idle);
  EXPECT_FALSE(figure->IsPlaying());
  EXPECT_EQ(Unit("chair_cushion")->TrsKiru()->Position().z, 0);

  const auto sitOn = [&](std::string_view who, std::string_view seat) {
    // Lets go 0.3 above the seat's hold point and checks the carrier at once, so a missed seat
    // does not pass for a fault of the chair.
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

  // Only the sound depends on the child being there. The chair keeps its state, and that is how
  // the return knows to start the creak again.
  Leave();
  Step();
  EXPECT_FALSE(IsSounding(23011)) << "the creak leaves with the child";
  EXPECT_EQ(chair->ChairState(), ChairState::Rocking);
  LeaveAndComeBack();
  EXPECT_TRUE(IsSounding(23011));

  // The cat sits down before the rabbit is carried off, so the seats are never both empty and the
  // chair has no reason to pause.
  sitOn("cat", "chair_seat_a");
  Carry("rabbit", {-8.5f, -5});
  EXPECT_EQ(chair->ChairState(), ChairState::Rocking) << "the other seat is still taken";
  Carry("cat", {-7, -5});
  EXPECT_EQ(chair->ChairState(), ChairState::Idle);
  Step();
  EXPECT_FALSE(IsSounding(23011));
  // The limit is far tighter than while rocking, because the cushion must go back to where it was
  // and not gather small errors with each ride.
  EXPECT_LT(Distance(PositionOf("chair_cushion"), cushionAtRest), 1e-4f)
      << "at rest, the rider is where it began";
}

TEST_F(HotelTest, AChairDisposedWhileItRocksFallsSilent) {
  EnterGarden();
  // Uses the other seat than the test before, so either one alone is seen to start the chair.
  Carry("rabbit", PointOf("chair_seat_a", "main/holdRoot/point") + Vec2(0, 0.3f));
  ASSERT_TRUE(IsSounding(23011));
  Interact().DisposeUnit(Unit("rock_chair")->UnitIndex());
  Step(2);
  EXPECT_FALSE(IsSounding(23011));
  // Taken after the chair is gone, since the cushion keeps the place it had reached and does not
  // go back to rest.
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
  // The rabbit pushes the teddy off the stool. One leaves and one sits down in the same moment,
  // and the stool must end up shaking and not idle.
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
  // One frame lets the animator take up the state that was asked for while the scene was built.
  Step();
  EXPECT_EQ(Unit("full_stool")->TrsKiru()->Require<Animator>()->StateName(), "shake");
}

TEST_F(HotelTest, APetalOverTheWaterIsTakenAtTheNextLookAndGoesHome) {
  EnterGarden();
  const Vec2 home = PositionOf("pink_petal");
  PickUp(0, "pink_petal");
  // Counted after the petal is picked up, so a sound made by the pickup itself could not be taken
  // for the pool's.
  const long smokeBefore = TimesHeard(23008);
  // A look is taken as the petal moves, on every tenth frame.
  for (int move = 0; move < 20 && TimesHeard(23008) == smokeBefore; ++move)
    MoveTo(0, "pink_petal", PositionOf("water_pool") + Vec2(0.9f + 0.05f * (move % 2), 0));
  ASSERT_GT(TimesHeard(23008), smokeBefore) << "the pool has not taken the petal";
  EXPECT_EQ(TimesHeard(23008), smokeBefore + 1) << "the first pool collider that takes it ends the look";
  // The pool took the petal while the finger was still down, so this lift ends a drag that no
  // longer counts.
  Up(0);
  Wait(kSettleSeconds);
  EXPECT_EQ(CarrierOf("pink_petal"), "floor");
  EXPECT_LT(Distance(PositionOf("pink_petal"), home), 0.06f);
  EXPECT_NE(CarrierOf("pink_petal"), "water_pool") << "the rest of the drag, its end too, is ignored";

  Carry("white_petal", {6, 0});
  EXPECT_EQ(TimesHeard(23008), smokeBefore + 1) << "away from the water it is a petal like any other";
  // All 20 moves are made over the water on its other side, from -0.9 to -0.85, so looks do happen
  // and the leaf is refused for what it is.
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
  // The camera is measured in the plane only, the same way as the pool's position, so its depth
  // does not make the murmur fainter.
  const Vec2 camera = SceneCam().KiruCam()->GetNode().Position();
  const float distance = Distance(PositionOf("water_pool"), camera);
  // The volume falls evenly to nothing at 20 units: a camera 5 units away would hear 1 - 5 / 20 =
  // 0.75.
  EXPECT_NEAR(pool->FloatingClip()->Volume(), 1 - distance / 20, 1e-4f);

  // Leaving turns the clip down to 0 and does not end it. The same clip is turned up on return,
  // which is why it is heard to start only once.
  Leave();
  Step(2);
  EXPECT_EQ(pool->FloatingClip()->Volume(), 0);
  LeaveAndComeBack();
  EXPECT_NEAR(pool->FloatingClip()->Volume(), 1 - distance / 20, 1e-4f);
  EXPECT_EQ(TimesHeard(23009), 1) << "one murmur for the pool's life";

  // Disposal does what leaving does not: it ends the clip itself.
  Interact().DisposeUnit(Unit("water_pool")->UnitIndex());
  Step();
  EXPECT_FALSE(IsSounding(23009));
}

using SoilState = HotelSoilField_CB::ESoilState;

// Adds the soil bed to the hotel fixture. Each spot is a small cycle of Origin, Sprout, CanPickUp
// and PickedUp, and tests drive it by bag, by event or by finger.
class HotelGardenBedTest : public HotelTest {
 protected:
  void SetUp() override {
    EnterGarden();
    // The garden's units exist only after the entry, so the order of these two lines matters.
    bed = BehaviourOf<HotelSoilField_CB>("soil_bed");
  }
  // Points into the bed's own list with no check, so the index must be 0 or 1 and the bed must
  // still be alive.
  HotelSoilField_CB::SoilItem& Spot(int index) const { return *bed->Plants()[index]; }
  Vec2 SpotAt(int index) const { return PointOf("soil_bed", index == 0 ? "plants/14060" : "plants/14061"); }
  // Holds the bag's spout over the spot, moving a little, until the spot has reached that state.
  void PourUntil(int index, SoilState state) {
    // Adds up to 1.5 right and 2.1 up from the spot, the place of the bag's root when its spout is
    // over the soil.
    const Vec2 root = SpotAt(index) + Vec2(1.5f, 1.8f) + Vec2(0, 0.3f);
    // Stops as soon as the state is reached or after 40 moves, and says nothing in the second
    // case. Odd moves are 0.04 further right, because the bag waters only while it is moved.
    for (int move = 0; move < 40 && Spot(index).SoilState() != state; ++move)
      MoveTo(0, "seed_bag", root + Vec2(0.04f * (move % 2), 0));
  }
  int FlowersNamed(std::string_view name) const {
    // Looks through every unit of the scene, so a pulled plant counts wherever it lies or whoever
    // carries it.
    return static_cast<int>(std::ranges::count_if(
        CurScene().SceneUnitDict.Values(),
        [&](const Ref<IKiruUnit>& unit) { return unit->KiruUnitCfg().unitName == name; }));
  }
  // A finger pulls from the spot and lets go there.
  void PullFrom(int index, Vec2 to) {
    Down(0, At(SpotAt(index) + Vec2(0, 0.4f)));
    Glide(0, At(to));
    Up(0);
    // The plant needs time to drop after the lift before its carrier can be asked for.
    Wait(kSettleSeconds);
  }

  Ref<HotelSoilField_CB> bed;
};

TEST_F(HotelGardenBedTest, TheBagWatersASpotToAGrownPlantWithinTwoPoursAndPoursOnlyWhileItMoves) {
  const auto bag = Unit("seed_bag")->TrsKiru()->Require<Animator>();
  EXPECT_EQ(Spot(0).SoilState(), SoilState::Origin);
  EXPECT_FALSE(Shows("soil_bed", "plants/14060/plant"));
  PickUp(0, "seed_bag");
  // The sound comes with the pickup itself, while the animator needs one more frame to reach
  // "pour".
  EXPECT_TRUE(IsSounding(23010));
  Step();
  EXPECT_EQ(bag->StateName(), "pour");

  PourUntil(0, SoilState::Sprout);
  ASSERT_EQ(Spot(0).SoilState(), SoilState::Sprout);
  EXPECT_EQ(TimesHeard(23003), 1);
  EXPECT_TRUE(Shows("soil_bed", "plants/14060/plant"));
  EXPECT_FALSE(Shows("soil_bed", "plants/14060/origin"));
  const auto figure = Unit("soil_bed")->TrsKiru()->Require<Armature>("plants/14060/plant");
  EXPECT_TRUE(figure->IsPlaying());
  // The figure is still playing its growth when the second pour makes the plant pickable, so the
  // state does not wait for the animation.
  PourUntil(0, SoilState::CanPickUp);
  EXPECT_EQ(Spot(0).SoilState(), SoilState::CanPickUp) << "the second pour does not wait for the growth";
  EXPECT_TRUE(figure->IsPlaying());
  // This state can only come from a pull, so the helper uses up its 40 moves and the plant stays
  // as it is.
  PourUntil(0, SoilState::PickedUp);
  EXPECT_EQ(Spot(0).SoilState(), SoilState::CanPickUp) << "a grown plant waits to be picked";
  EXPECT_EQ(Spot(1).SoilState(), SoilState::Origin);

  Up(0);
  Step();
  EXPECT_FALSE(IsSounding(23010));
  EXPECT_EQ(bag->StateName(), "antipour");
}

TEST_F(HotelGardenBedTest, ASproutLeftAloneGrowsPickableAndOnlyAGrownPlantCanBePulled) {
  PullFrom(1, {4, 1});
  EXPECT_EQ(FlowersNamed("garden_daisy"), 0) << "a bare spot gives nothing";

  // Sends what the bag would send, with the spot's own collider to say which soil is meant. As no
  // second watering follows, the plant has to ripen by itself.
  Events().Dispatch<TLXGameEvent::TRY_TO_WATERING_SOIL>(Spot(1).PlantCollider());
  EXPECT_EQ(Spot(1).SoilState(), SoilState::Sprout);
  Until(
      "the sprout has grown", [&] { return Spot(1).SoilState() == SoilState::CanPickUp; }, 2);
  PullFrom(1, {4, 1});
  EXPECT_EQ(FlowersNamed("garden_daisy"), 1);
  EXPECT_EQ(TimesHeard(23004), 1);
  EXPECT_EQ(CarrierOf("garden_daisy"), "floor") << "the pulled plant is carried on and let go like any thing";
  EXPECT_EQ(Spot(1).SoilState(), SoilState::PickedUp);
}

TEST_F(HotelGardenBedTest, ASecondFingerCannotPullWhileAPlantIsCarried) {
  // Makes both spots pickable at once: the first watering gives a sprout and the second ripens it
  // without waiting.
  for (int spot = 0; spot < 2; ++spot) {
    for (int pour = 0; pour < 2; ++pour)
      Events().Dispatch<TLXGameEvent::TRY_TO_WATERING_SOIL>(Spot(spot).PlantCollider());
  }
  Down(0, At(SpotAt(0) + Vec2(0, 0.4f)));
  Glide(0, At({-4, 1}), 0.2f);
  // The second spot is ripe, so only the plant held by finger 0 can be the reason that this pull
  // gives nothing.
  Down(1, At(SpotAt(1) + Vec2(0, 0.4f)));
  Glide(1, At({4, 1}), 0.2f);
  EXPECT_EQ(FlowersNamed("garden_daisy"), 0);
  EXPECT_EQ(Spot(1).SoilState(), SoilState::CanPickUp);
  Up(1);
  Glide(0, At({-3, 0}), 0.2f);
  // The plant need not sit exactly under the finger. Within 1.5 units is enough to show that it
  // came along from (-4, 1).
  EXPECT_LT(Distance(PositionOf("garden_flower"), {-3, 0}), 1.5f)
      << "the first plant still follows its finger";
  Up(0);
  Wait(kSettleSeconds);
  EXPECT_EQ(CarrierOf("garden_flower"), "floor");
}

TEST_F(HotelGardenBedTest, APlantThatCannotBeCarriedOrASpotNamedAfterNoRowLeavesTheFingerFree) {
  for (int spot = 0; spot < 2; ++spot) {
    for (int pour = 0; pour < 2; ++pour)
      Events().Dispatch<TLXGameEvent::TRY_TO_WATERING_SOIL>(Spot(spot).PlantCollider());
  }
  // Takes the dragger from the flower's row only, so the daisy can still be carried at the end.
  TakeDraggerFrom(14060);
  Down(0, At(SpotAt(0) + Vec2(0, 0.4f)));
  Glide(0, At({-4, 1}), 0.2f);
  EXPECT_THAT(TakeFailures(), ElementsAre(testing::HasSubstr("has no dragger")));
  ASSERT_EQ(FlowersNamed("garden_flower"), 1) << "it stays where it came up";
  // The finger went to (-4, 1), so a flower further off than 1.5 units did not go with it. Its
  // spot still counts as picked.
  EXPECT_GT(Distance(PositionOf("garden_flower"), {-4, 1}), 1.5f);
  EXPECT_EQ(Spot(0).SoilState(), SoilState::PickedUp);
  Up(0);

  const Ref<Node> daisySpot = Unit("soil_bed")->TrsKiru()->Require("plants/14061");
  // The bed learns from this name which row to build. An unknown name must fail before the spot is
  // spent, so the state below is still CanPickUp.
  daisySpot->SetName("weed");
  Drag(At(Vec2(daisySpot->Position()) + Vec2(0, 0.4f)), At({4, 1}));
  EXPECT_THAT(TakeFailures(), ElementsAre(testing::HasSubstr("not named after a unit row")));
  EXPECT_EQ(FlowersNamed("garden_daisy"), 0);
  EXPECT_EQ(Spot(1).SoilState(), SoilState::CanPickUp);

  // With the old name back, the same ripe spot gives its daisy, so the two failures did not leave
  // the bed thinking that a pull is going on.
  daisySpot->SetName("14061");
  PullFrom(1, {4, 1});
  EXPECT_EQ(CarrierOf("garden_daisy"), "floor") << "nothing was left half handed over";
}

TEST_F(HotelGardenBedTest, APickedSpotStaysBareThreeSecondsThenGrowsBackInOne) {
  for (int pour = 0; pour < 2; ++pour)
    Events().Dispatch<TLXGameEvent::TRY_TO_WATERING_SOIL>(Spot(0).PlantCollider());
  ASSERT_EQ(Spot(0).SoilState(), SoilState::CanPickUp);
  Down(0, At(SpotAt(0) + Vec2(0, 0.4f)));
  Glide(0, At({-4, 1}), 0.2f);
  // Held as a node, because the test later follows both its active flag and its scale.
  const auto origin = Unit("soil_bed")->TrsKiru()->Require("plants/14060/origin");
  Step();
  EXPECT_EQ(Spot(0).SoilState(), SoilState::PickedUp);
  EXPECT_FALSE(origin->IsActive());
  EXPECT_FALSE(Shows("soil_bed", "plants/14060/plant"));
  EXPECT_EQ(FlowersNamed("garden_flower"), 1);
  Up(0);

  // A watering during the bare time has to be lost, or the spot would show itself before its three
  // seconds are over.
  Events().Dispatch<TLXGameEvent::TRY_TO_WATERING_SOIL>(Spot(0).PlantCollider());
  // Together with the 0.2 s glide this stays short of three seconds, and the next wait allows one
  // second more for the spot to appear.
  Wait(2.5f);
  EXPECT_FALSE(origin->IsActive()) << "still bare";
  Until(
      "the spot grows back", [&] { return origin->IsActive(); }, 1);
  Step();
  EXPECT_LT(origin->LocalScale().x, 0.2f) << "it grows from nothing";
  EXPECT_NE(Spot(0).SoilState(), SoilState::Origin) << "it is Origin only once it has grown back";
  // Finishes the growth of one second. Only now does the state return to Origin, and the watering
  // below is accepted again.
  Wait(1);
  EXPECT_FLOAT_EQ(origin->LocalScale().x, 1);
  EXPECT_EQ(Spot(0).SoilState(), SoilState::Origin);
  Events().Dispatch<TLXGameEvent::TRY_TO_WATERING_SOIL>(Spot(0).PlantCollider());
  EXPECT_EQ(Spot(0).SoilState(), SoilState::Sprout);
}

TEST_F(HotelGardenBedTest, DisposingTheBedWhilePullingOrTheBagWhilePouringLeavesNothingRunning) {
  for (int pour = 0; pour < 2; ++pour)
    Events().Dispatch<TLXGameEvent::TRY_TO_WATERING_SOIL>(Spot(0).PlantCollider());
  Down(0, At(SpotAt(0) + Vec2(0, 0.4f)));
  Glide(0, At({-4, 1}), 0.2f);
  // The flower is out and the finger still down, so the drag has to go on and end without the bed.
  Interact().DisposeUnit(Unit("soil_bed")->UnitIndex());
  Glide(0, At({-3, 1}), 0.2f);
  Up(0);
  // Outlasts the three bare seconds and the one of growth, so nothing that the bed had planned can
  // still be ahead.
  Wait(5);
  EXPECT_EQ(FlowersNamed("garden_flower"), 1);

  PickUp(1, "seed_bag");
  EXPECT_TRUE(IsSounding(23010));
  // The bag goes while it is held and sounding, so its disposal has to end the loop, as the lift
  // comes too late for that.
  Interact().DisposeUnit(Unit("seed_bag")->UnitIndex());
  Up(1);
  Step();
  EXPECT_FALSE(IsSounding(23010));
}

}  // namespace
}  // namespace kiru
