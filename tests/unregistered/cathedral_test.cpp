/*
 * Drives the cathedral's three venues through simulated taps, drags and item drops, then checks
 * node visibility, animation states, sounds, events and saved puzzle steps. A test enters one
 * venue through an Enter method, which registers the behaviour kinds, marks earlier progress and
 * builds the scene, in that order. After that, Step moves the world by frames and Wait by seconds,
 * so the waits between checks are part of what is tested. Puzzle progress and the event bus are
 * shared by the units and the tests; a listener that must hear a venue's first notices is added
 * before the venue is entered.
 */
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/armature.h"
#include "engine/anim/particles.h"
#include "engine/physics/collider.h"
#include "engine/physics/query.h"
#include "engine/render/sprite_renderer.h"
#include "interact/draggers/kiru_dragger_decorator.h"
#include "interact/kind_registry.h"
#include "interact/toy_box_test.h"
#include "unregistered/cathedral/cage_contents.h"
#include "unregistered/cathedral/cage_cover.h"
#include "unregistered/cathedral/cage_shelf.h"
#include "unregistered/cathedral/cathedral_lamps.h"
#include "unregistered/cathedral/click_props.h"
#include "unregistered/cathedral/color_window.h"
#include "unregistered/cathedral/door_tip.h"
#include "unregistered/cathedral/front_table.h"
#include "unregistered/cathedral/hideroom_mask.h"
#include "unregistered/cathedral/keyhole_door.h"
#include "unregistered/cathedral/locked_door.h"
#include "unregistered/cathedral/wedding_case_floor.h"
#include "unregistered/puzzle/puzzle_manager.h"

namespace kiru {
namespace {

using Puzzle::EPuzzleEvent;
using testing::ElementsAre;
using enum Puzzle::EPuzzleEvent;

constexpr int kDoorVenue = 1311;
constexpr int kCageVenue = 1312;
constexpr int kFrontVenue = 1313;
// A drop with kDoorKey + 1 is a drop with 15, which is the table key, so the wrong-key checks use
// another real key.
constexpr int kDoorKey = 14;
constexpr int kTableKey = 15;
// The number serves both as the prop dropped and as the name of its socket node, "keyhole/16".
constexpr int kYellowDiamond = 16;
// Measured in screen pixels. The grab goes up in two moves, 20 and then 40 above the grip.
constexpr float kLift = 40;

// Five of the six diamonds, all but the yellow.
constexpr std::initializer_list<EPuzzleEvent> kFiveDiamonds{
    CATHEDRAL_CAGE_SET_PURPLE_DIAMOND, CATHEDRAL_CAGE_SET_PINK_DIAMOND, CATHEDRAL_CAGE_SET_GREEN_DIAMOND,
    CATHEDRAL_CAGE_SET_RED_DIAMOND, CATHEDRAL_CAGE_SET_BLUE_DIAMOND};

// Holds no state of its own: the helpers look units up by name at every call, so they go on
// working after a venue is left and entered again.
class CathedralTest : public ToyBoxTest {
 protected:
  // The fixture's kinds are registered once the app stands, and before the venue is first built.
  template <class Register>
  void EnterWith(int venue, Register registerKinds, std::initializer_list<EPuzzleEvent> done = {}) {
    Until("GameCore");
    registerKinds();
    // Progress has to be marked before the venue is entered, because the units pick their starting
    // look from it; a step marked later would find them already set up as for a new game.
    for (const EPuzzleEvent step : done) Puzzle::MarkDone(step);
    Enter(venue);
    Step();
  }
  // The kind numbers are reused from venue to venue: 58 is the locked door here but the cage cover
  // in the cage venue. A test therefore enters through one of these methods and stays with it.
  void EnterDoorVenue(std::initializer_list<EPuzzleEvent> done = {}) {
    EnterWith(
        kDoorVenue,
        [] {
          Kinds().Add<CathedralLockedDoor_CB>(static_cast<ECustomType>(58));
          Kinds().Add<CathedralHideroomMask_CB>(static_cast<ECustomType>(59));
          Kinds().Add<CathedralKeyholeDoor_CB>(static_cast<ECustomType>(60));
          Kinds().Add<CathedralDoorTip_CB>(static_cast<ECustomType>(61));
          Kinds().Add<CathedralHideroomLightCtrl_CB>(static_cast<ECustomType>(62));
          // The holder kind 58 does not clash with the custom kind 58 above, since the two numbers
          // belong to different enums.
          Kinds().Add<KiruHolderWeddingCaseFloor>(static_cast<EHolderType>(58));
        },
        done);
  }

  // Takes a vector, not an initializer list, so that a test can start from kFiveDiamonds and push
  // further steps before it enters.
  void EnterCageVenue(std::vector<EPuzzleEvent> done = {}) {
    Until("GameCore");
    Kinds().Add<CathedralCageCover_CB>(static_cast<ECustomType>(58));
    Kinds().Add<CathderalCageBouquet_CB>(static_cast<ECustomType>(59));
    Kinds().Add<CathedralCageBase_CB>(static_cast<ECustomType>(60));
    Kinds().Add<CathedralScreenEff_CB>(static_cast<ECustomType>(61));
    Kinds().Add<CathedralCageShelf_CB>(static_cast<ECustomType>(62));
    // The same door behaviour as in the door venue, here under 63, because 58 to 62 go to the
    // cage's own parts.
    Kinds().Add<CathedralLockedDoor_CB>(static_cast<ECustomType>(63));
    Kinds().Add<CageStars_CB>(static_cast<ECustomType>(64));
    for (const EPuzzleEvent step : done) Puzzle::MarkDone(step);
    Enter(kCageVenue);
    Step();
  }
  void EnterFrontVenue(std::vector<EPuzzleEvent> done = {}) {
    Until("GameCore");
    Kinds().Add<KiruHolderCathedralFrontTable>(static_cast<EHolderType>(58));
    Kinds().Add<CathedralFrontTableSyncPos_CB>(static_cast<ECustomType>(58));
    Kinds().Add<CathedralTopColorWindow_CB>(static_cast<ECustomType>(59));
    Kinds().Add<CathedralTopLight_CB>(static_cast<ECustomType>(60));
    Kinds().Add<CathedralFlag_CB>(static_cast<ECustomType>(61));
    Kinds().Add<CathedralPipes_CB>(static_cast<ECustomType>(62));
    for (const EPuzzleEvent step : done) Puzzle::MarkDone(step);
    Enter(kFrontVenue);
    Step();
  }
  Ref<Animator> Table() const { return PartOf<Animator>("front_table", "main"); }
  // Taps the window's buttons, one whole press at a time.
  void Press(std::string_view letters) {
    // Each letter names a button node, so "rg" taps main/btns/r and then main/btns/g. The wait
    // lets one press finish before the next begins.
    for (const char letter : letters) {
      TapUnit("color_window", std::string("main/btns/") + letter);
      Wait(0.3f);
    }
  }
  const std::string& Typed() const {
    return BehaviourOf<CathedralTopColorWindow_CB>("color_window")->Input();
  }
  EColorWinType Window() const { return BehaviourOf<CathedralTopColorWindow_CB>("color_window")->WinState(); }

  // Expects a shut door. While the door is locked, the key both unlocks and opens it; once the
  // unlocking is saved, a tap on the shut side is enough.
  void OpenDoor() {
    if (!Puzzle::IsDone(CATHEDRAL_DOOR_UNLOCKED))
      UnlockDoor();
    else
      TapUnit("locked_door", "off/collider");
  }
  // For diamond 16 the path is "keyhole/16". The point is looked up anew at each call, so it
  // follows the cover if that has moved.
  Vec2 Socket(int diamond) const { return PointOf("cage_cover", "keyhole/" + std::to_string(diamond)); }
  // Counts by configured name over the whole scene, which tells "not handed out" (0) from "handed
  // out once" (1) and would show a duplicate as 2.
  int Count(std::string_view name) const {
    return static_cast<int>(std::ranges::count_if(
        CurScene().SceneUnitDict.Values(),
        [&](const Ref<IKiruUnit>& unit) { return unit->KiruUnitCfg().unitName == name; }));
  }
  // Starts a drag on the shelf's slot.
  void GrabFromShelf(int finger, std::string_view slot) {
    // The slot's scene position is turned into a screen pixel first, because fingers work in
    // pixels. The finger is still down on return, so the caller can glide on and must lift it with
    // Up.
    const Pixel grip = At(PointOf("cage_shelf", slot));
    Down(finger, grip);
    Move(finger, Pixel{grip.x, grip.y - kLift / 2});
    Move(finger, Pixel{grip.x, grip.y - kLift});
  }

  // A puzzle item let go there: whether some prop took it.
  static bool UseItem(int prop, Vec2 at) {
    // Hands over whatever lies under the point together with the prop, and returns the answer of
    // the listeners. A prop dropped beside its target, or the wrong prop on the right target,
    // gives false.
    return Events().DispatchVal<TLXGameEvent::PUZZLE_ITEM_TRY_TRIGGER_UNIT>({HitsAt(at, 8), prop});
  }
  // The sounds of this room, in the order started.
  std::vector<std::string> RoomSounds() {
    std::vector<std::string> sounds = Sounds();
    // Keeps paths such as "sounds/20011" and drops the rest, so that sounds from outside this
    // group cannot upset the exact lists the tests compare.
    std::erase_if(sounds, [](const std::string& path) { return !path.starts_with("sounds/200"); });
    return sounds;
  }
  bool Shows(std::string_view unit, std::string_view path = "") const {
    // Asks for the state in the hierarchy: a node that is active itself but sits under a hidden
    // parent counts as not shown.
    return Unit(unit)->TrsKiru()->Require(path)->IsActiveInHierarchy();
  }
  // Fetches a component from a node of the unit. Tests that keep the result, such as an Animator,
  // can watch it over many frames without looking it up again.
  template <class T>
  Ref<T> PartOf(std::string_view unit, std::string_view path = "") const {
    return Unit(unit)->TrsKiru()->Require<T>(path);
  }
  // Removes the unit at once, whatever it is doing. Tests use it to check that running animations,
  // timers and listeners end with their unit.
  void Dispose(std::string_view unit) { Interact().DisposeUnit(Unit(unit)->UnitIndex()); }
  Vec2 DoorPoint() const { return PointOf("locked_door", "off/collider"); }
  // A failed ASSERT leaves just this helper, not the test that called it, so the test's later
  // checks still run and may fail as well.
  void UnlockDoor() { ASSERT_TRUE(UseItem(kDoorKey, DoorPoint())); }
};

// --- The locked door and the hidden room

TEST_F(CathedralTest, TheDoorKeyUnlocksTheDoorForGoodAndTapsThenOpenAndShutIt) {
  // Declared before the ear, so these lists outlive it; the callbacks hold references to them.
  std::vector<bool> doorStates;
  std::vector<int> tried;
  const Owned<Object> ear = Create<Object>();
  Events().AddEventListener<TLXGameEvent::CATHEDRAL_DOOR_STATE>(
      ear.get(), [&](bool open) { doorStates.push_back(open); });
  Events().AddEventListener<TLXGameEvent::TRIGGER_LOCKED_TIPS>(ear.get(),
                                                               [&](int prop) { tried.push_back(prop); });
  EnterDoorVenue();
  // The door announces its state while the venue is being set up, which is why the listeners are
  // in place before the entry.
  EXPECT_THAT(doorStates, ElementsAre(false));
  EXPECT_TRUE(Shows("hideroom_mask", "mask"));

  TapUnit("locked_door", "off/collider");
  EXPECT_FALSE(Shows("locked_door", "on")) << "still locked";
  // First the wrong key in the right place, then the right key in the wrong place. Both must be
  // refused without a sound.
  EXPECT_FALSE(UseItem(kDoorKey + 1, DoorPoint()));
  EXPECT_FALSE(UseItem(kDoorKey, PositionOf("hideroom_lamp")));
  EXPECT_TRUE(RoomSounds().empty());

  UnlockDoor();
  EXPECT_THAT(RoomSounds(), ElementsAre("sounds/20011", "sounds/20007"));
  // One entry after three drops: the two refused drops raised no such event.
  EXPECT_THAT(tried, ElementsAre(kDoorKey));
  EXPECT_THAT(doorStates, ElementsAre(false, true));
  EXPECT_TRUE(Puzzle::IsDone(CATHEDRAL_DOOR_UNLOCKED));
  EXPECT_TRUE(Shows("locked_door", "on"));
  EXPECT_FALSE(Shows("locked_door", "off"));
  EXPECT_FALSE(Shows("hideroom_mask", "mask"));

  TapUnit("locked_door", "on/collider");
  EXPECT_FALSE(Shows("locked_door", "on"));
  EXPECT_TRUE(Shows("hideroom_mask", "mask"));
  EXPECT_THAT(doorStates, ElementsAre(false, true, false));
  // Two sounds from unlocking and opening, and a third from shutting.
  EXPECT_EQ(RoomSounds().size(), 3u);
}

// The saved step covers the unlocking, not the open door: a first visit finds the door shut.
// Within one run the open door does survive leaving the venue, and coming back plays no second
// opening sound.
TEST_F(CathedralTest, AnUnlockedDoorStartsShutSilentlyAndAVisitLeavesItAsItIs) {
  EnterDoorVenue({CATHEDRAL_DOOR_UNLOCKED});
  EXPECT_TRUE(Shows("locked_door", "off"));
  EXPECT_TRUE(RoomSounds().empty());
  TapUnit("locked_door", "off/collider");
  EXPECT_TRUE(Shows("locked_door", "on"));
  EXPECT_THAT(RoomSounds(), ElementsAre("sounds/20007"));

  LeaveAndComeBack();
  EXPECT_TRUE(Shows("locked_door", "on"));
  EXPECT_THAT(RoomSounds(), ElementsAre("sounds/20007"));
}

// Walks through opening, open, shutting and shut, with a tap in each moving phase that must be
// ignored. The key's collider is on from the start of the opening and off again from the start of
// the shutting.
TEST_F(CathedralTest, TheKeyholeDoorMovesOneWholeAnimationAtATimeAndOnlyWhileTheRoomIsOpen) {
  EnterDoorVenue({CATHEDRAL_DOOR_UNLOCKED});
  const auto keyhole = PartOf<Animator>("keyhole_door");
  const auto key = PartOf<Collider>("keyhole_door", "key");
  // The locked door has not been opened yet, so this tap must leave the keyhole door in its Off
  // state.
  TapUnit("keyhole_door", "door");
  EXPECT_EQ(BehaviourOf<CathedralKeyholeDoor_CB>("keyhole_door")->DoorState(),
            CathedralKeyholeDoor_CB::EDoorState::Off)
      << "the locked door is shut";

  TapUnit("locked_door", "off/collider");
  TapUnit("keyhole_door", "door");
  EXPECT_TRUE(key->IsEnabled());
  TapUnit("keyhole_door", "door");
  Wait(0.1f);
  EXPECT_EQ(keyhole->StateName(), "open") << "a tap in the middle of the opening counts for nothing";
  // With the 0.1 above this makes 0.6 seconds, by which time the opening has played out and the
  // next tap counts.
  Wait(0.5f);
  EXPECT_EQ(keyhole->StateName(), "opened");
  TapUnit("keyhole_door", "door");
  Step(2);
  EXPECT_EQ(keyhole->StateName(), "close");
  EXPECT_FALSE(key->IsEnabled());
  // Falls into the shutting. The opening has finished by now, so a guard that watched the opening
  // alone would let this tap through.
  TapUnit("keyhole_door", "door");
  Wait(0.1f);
  EXPECT_EQ(keyhole->StateName(), "close") << "nor in the middle of the shutting, though the opening is over";
  Wait(0.5f);

  TapUnit("keyhole_door", "door");
  Wait(0.6f);
  TapUnit("keyhole_door", "key");
  EXPECT_FALSE(Shows("keyhole_door", "key"));
  EXPECT_FALSE(Puzzle::IsDone(CATHEDRAL_WALL_KEY)) << "taking the key is not remembered";
  // One sound for the locked door and three for the keyhole door, which opened, shut and opened
  // again. The three ignored taps added none.
  EXPECT_THAT(RoomSounds(), ElementsAre("sounds/20007", "sounds/20012", "sounds/20012", "sounds/20012"));
}

TEST_F(CathedralTest, AKeyAlreadyTakenIsNotThereAndADisposedDoorCountsAsShut) {
  EnterDoorVenue({CATHEDRAL_DOOR_UNLOCKED, CATHEDRAL_WALL_KEY});
  EXPECT_FALSE(Shows("keyhole_door", "key"));
  TapUnit("locked_door", "off/collider");
  TapUnit("keyhole_door", "door");
  Step(2);
  // Two frames into the opening. The locked door stays open, so the lamp tapped next must still
  // answer.
  Dispose("keyhole_door");  // in the middle of its opening
  TapUnit("hideroom_lamp");
  EXPECT_TRUE(Shows("hideroom_lamp", "target"));

  Dispose("locked_door");
  // The static answer must not outlive the unit that set it: with the door gone, it reads as shut.
  EXPECT_FALSE(CathedralLockedDoor_CB::CathedralDoor());
  TapUnit("hideroom_lamp");
  // The lamp was lit before the door went. Had the door still counted as open, this tap would have
  // put it out.
  EXPECT_TRUE(Shows("hideroom_lamp", "target"));
  // Gives anything left over from the disposed doors a second in which to show itself.
  Wait(1);
}

// Three taps with one change of the door between them: the first is ignored, the second lights the
// lamp, the third puts it out.
TEST_F(CathedralTest, TheRoomLampSwitchesOnlyWhileTheDoorIsOpen) {
  EnterDoorVenue({CATHEDRAL_DOOR_UNLOCKED});
  TapUnit("hideroom_lamp");
  EXPECT_FALSE(Shows("hideroom_lamp", "target"));
  TapUnit("locked_door", "off/collider");
  TapUnit("hideroom_lamp");
  EXPECT_TRUE(Shows("hideroom_lamp", "target"));
  TapUnit("hideroom_lamp");
  EXPECT_FALSE(Shows("hideroom_lamp", "target"));
}

// The floor's hold works both ways. While the door is shut the veil can neither leave the floor
// nor be put back on it, and the veil's own CanBeDragged flag has to follow.
TEST_F(CathedralTest, TheWeddingCaseFloorHoldsFastWhileTheDoorIsShut) {
  EnterDoorVenue({CATHEDRAL_DOOR_UNLOCKED});
  const Vec2 veilAt = PositionOf("veil");
  // The same point is used again once the door is open, so the door alone makes the difference
  // between staying and landing on "floor".
  Carry("veil", {-3, -4.8f});
  EXPECT_EQ(PositionOf("veil"), veilAt) << "held fast";
  EXPECT_EQ(CarrierOf("veil"), "wedding_floor");

  TapUnit("locked_door", "off/collider");
  Carry("veil", {-3, -4.8f});
  EXPECT_EQ(CarrierOf("veil"), "floor");
  TapUnit("locked_door", "on/collider");
  Carry("veil", PointOf("wedding_floor", "droparea"));
  EXPECT_EQ(CarrierOf("veil"), "floor") << "refused while the door is shut";
  // A refused drop must not lock the veil as if the floor had accepted it.
  EXPECT_TRUE(BehaviourOf<KiruDraggerDecorator>("veil")->CanBeDragged);

  TapUnit("locked_door", "off/collider");
  Carry("veil", PointOf("wedding_floor", "droparea"));
  EXPECT_EQ(CarrierOf("veil"), "wedding_floor");
  TapUnit("locked_door", "on/collider");
  // Shutting the door locks what already lies on the floor, not just what is dropped afterwards.
  EXPECT_FALSE(BehaviourOf<KiruDraggerDecorator>("veil")->CanBeDragged);
  // Taken away without a drag, as a role is when the venue is left: it must be free again elsewhere.
  Events().Dispatch<EGameEvent::START_MOVE_DRAGGER>(Unit("veil")->UnitIndex());
  EXPECT_TRUE(BehaviourOf<KiruDraggerDecorator>("veil")->CanBeDragged);
  EXPECT_EQ(CarrierOf("veil"), "");
}

TEST_F(CathedralTest, TheDoorTipComesBackEveryFewSecondsUntilTheDoorIsUnlocked) {
  EnterDoorVenue();
  // The node is kept so that its own active flag can be read. It stays active during the "hide"
  // animation, so the animator's state tells the two phases apart.
  const Ref<Node> tip = Unit("door_tip")->TrsKiru()->Require("main");
  const auto shows = PartOf<Animator>("door_tip", "main");
  Wait(4.8f);
  EXPECT_FALSE(tip->IsActive());
  Wait(0.4f);
  EXPECT_TRUE(tip->IsActive());
  EXPECT_EQ(shows->StateName(), "show");
  Wait(4.6f);
  EXPECT_EQ(shows->StateName(), "show") << "held for five seconds after the show has played";
  Wait(1);
  EXPECT_EQ(shows->StateName(), "hide");
  Wait(4.4f);
  EXPECT_EQ(shows->StateName(), "hide");
  Wait(0.6f);
  EXPECT_EQ(shows->StateName(), "show") << "and again";

  // Unlocking something else sends the same event with another prop, and the tip must go by the
  // number.
  Events().Dispatch<TLXGameEvent::TRIGGER_LOCKED_TIPS>(kDoorKey + 1);
  EXPECT_TRUE(tip->IsActive()) << "another prop was unlocked";
  UnlockDoor();
  EXPECT_FALSE(tip->IsActive()) << "hidden at once, in the middle of its show";
  // Longer than a full round of hiding and showing, so a loop that was still running would have
  // shown the tip again.
  Wait(12);
  EXPECT_FALSE(tip->IsActive());
}

TEST_F(CathedralTest, AnUnlockedDoorHasNoTip) {
  EnterDoorVenue({CATHEDRAL_DOOR_UNLOCKED});
  // The first show would come after about five seconds, so six are enough to prove that it does
  // not.
  Wait(6);
  EXPECT_FALSE(Shows("door_tip", "main"));
}

TEST_F(CathedralTest, ADisposedTipStopsItsLoopInTheMiddleOfAShow) {
  EnterDoorVenue();
  Wait(5.3f);
  ASSERT_TRUE(Shows("door_tip", "main"));
  Dispose("door_tip");
  // Outlasts the five-second hold, the next point at which a loop left behind would touch the
  // disposed tip.
  Wait(6);
}

// --- The cage

TEST_F(CathedralTest, TheSixthDiamondOpensTheCageAndLetsTheBouquetOut) {
  std::vector<bool> cageStates;
  const Owned<Object> ear = Create<Object>();
  Events().AddEventListener<TLXGameEvent::UPDATE_CATHEDRAL_CAGE_STATE>(
      ear.get(), [&](bool open) { cageStates.push_back(open); });
  std::vector<EPuzzleEvent> done = kFiveDiamonds;
  done.push_back(CATHEDRAL_DOOR_UNLOCKED);
  EnterCageVenue(done);
  // Noted before the opening, because the picture is hidden afterwards while the real bouquet must
  // appear at this spot.
  const Vec2 bouquetAt = PointOf("cage_bouquet", "bouquet");
  const float coverY = PositionOf("cage_cover").y;
  // A socket's sprite is enabled once its diamond is set: 16 is still missing, 17 was set
  // beforehand.
  EXPECT_FALSE(PartOf<SpriteRenderer>("cage_cover", "keyhole/16")->IsEnabled());
  EXPECT_TRUE(PartOf<SpriteRenderer>("cage_cover", "keyhole/17")->IsEnabled());
  EXPECT_FALSE(UseItem(kYellowDiamond, Socket(kYellowDiamond))) << "the door is shut";

  OpenDoor();
  EXPECT_FALSE(UseItem(22, Socket(kYellowDiamond))) << "no diamond of this cage";
  // The prop number must match the socket: diamond 16 on socket 17 is refused even though the door
  // is open.
  EXPECT_FALSE(UseItem(kYellowDiamond, Socket(17))) << "another diamond's socket";
  EXPECT_TRUE(UseItem(kYellowDiamond, Socket(kYellowDiamond)));
  EXPECT_TRUE(PartOf<SpriteRenderer>("cage_cover", "keyhole/16")->IsEnabled());
  EXPECT_TRUE(Puzzle::IsDone(CATHEDRAL_CAGE_SET_YELLOW_DIAMOND));
  EXPECT_FALSE(Puzzle::IsDone(CATHEDRAL_CAGE_ALL_DIAMOND_TRIGGERED)) << "the next frame opens the cage";
  EXPECT_FALSE(UseItem(kYellowDiamond, Socket(kYellowDiamond))) << "already set";
  // Setting the diamond and opening the cage are separate steps. This frame finds six diamonds
  // set, then saves the opening and announces it.
  Step();
  EXPECT_TRUE(Puzzle::IsDone(CATHEDRAL_CAGE_ALL_DIAMOND_TRIGGERED));
  EXPECT_THAT(cageStates, ElementsAre(true));
  EXPECT_THAT(RoomSounds(), testing::Contains("sounds/20013"));

  Wait(2);
  // The range is wide on purpose: the cover must be well on its way after two seconds but not yet
  // at its end, whatever its exact speed.
  EXPECT_THAT(PositionOf("cage_cover").y, testing::AllOf(testing::Gt(coverY + 7), testing::Lt(coverY + 14)));
  EXPECT_FALSE(Shows("cage_bouquet"));
  EXPECT_EQ(CarrierOf("bouquet"), "floor") << "the real bouquet fell from where the picture was";
  EXPECT_NEAR(PositionOf("bouquet").x, bouquetAt.x, 0.01f);
  EXPECT_TRUE(PartOf<Particles>("cage_sparkles", "glints")->IsPlaying());
  Wait(2.2f);
  EXPECT_FALSE(Shows("cage_cover"));
  EXPECT_TRUE(Shows("cage_base")) << "a cage opened in this visit keeps its base";
  Wait(17);
  // Adds up to 2 + 2.2 + 17 = 21.2 seconds after the opening, by when the sparkles have stopped.
  EXPECT_FALSE(PartOf<Particles>("cage_sparkles", "glints")->IsPlaying());
}

TEST_F(CathedralTest, ABouquetThatCannotBeCarriedStaysWhereThePictureWas) {
  std::vector<EPuzzleEvent> done = kFiveDiamonds;
  done.push_back(CATHEDRAL_DOOR_UNLOCKED);
  EnterCageVenue(done);
  // Has to come before the last diamond, because the bouquet is created by the opening and is
  // found without a dragger at that moment.
  TakeDraggerFrom(11078);
  const Vec2 bouquetAt = PointOf("cage_bouquet", "bouquet");
  OpenDoor();
  ASSERT_TRUE(UseItem(kYellowDiamond, Socket(kYellowDiamond)));
  Wait(2);
  EXPECT_THAT(TakeFailures(), ElementsAre(testing::HasSubstr("has no dragger")));
  ASSERT_EQ(Count("bouquet"), 1);
  // With no dragger there is nothing to make it drop, so it keeps the x and y of the picture. In
  // the normal opening it ends up on the floor.
  EXPECT_THAT(PositionOf("bouquet"), IsNear2D(bouquetAt.x, bouquetAt.y)) << "it does not fall";
  EXPECT_FALSE(Shows("cage_bouquet"));
}

// With the opening saved, the cover, the picture and the base are all gone at once, and no
// bouquet, event or sound is produced. The base differs from a cage opened during the visit, where
// it stays.
TEST_F(CathedralTest, ACageOpenedOnAnEarlierDayStaysOpenWithNoFuss) {
  std::vector<bool> cageStates;
  const Owned<Object> ear = Create<Object>();
  Events().AddEventListener<TLXGameEvent::UPDATE_CATHEDRAL_CAGE_STATE>(
      ear.get(), [&](bool open) { cageStates.push_back(open); });
  std::vector<EPuzzleEvent> done = kFiveDiamonds;
  done.push_back(CATHEDRAL_CAGE_SET_YELLOW_DIAMOND);
  done.push_back(CATHEDRAL_CAGE_ALL_DIAMOND_TRIGGERED);
  EnterCageVenue(done);
  Step(2);
  EXPECT_FALSE(Shows("cage_cover"));
  EXPECT_FALSE(Shows("cage_bouquet"));
  EXPECT_FALSE(Shows("cage_base"));
  EXPECT_EQ(Count("bouquet"), 0);
  EXPECT_TRUE(cageStates.empty());
  EXPECT_TRUE(RoomSounds().empty());
}

// Covers progress that stopped between the sixth diamond and the saving of the opening. The
// opening runs in full at the next entry, and the door is not unlocked here, so it does not depend
// on the door.
TEST_F(CathedralTest, SixDiamondsWithoutTheOpeningSavedOpenTheCageAtTheNextVisit) {
  std::vector<EPuzzleEvent> done = kFiveDiamonds;
  done.push_back(CATHEDRAL_CAGE_SET_YELLOW_DIAMOND);
  EnterCageVenue(done);
  Step(2);
  EXPECT_TRUE(Puzzle::IsDone(CATHEDRAL_CAGE_ALL_DIAMOND_TRIGGERED));
  Wait(4.5f);
  EXPECT_FALSE(Shows("cage_cover"));
  EXPECT_EQ(Count("bouquet"), 1);
}

TEST_F(CathedralTest, ACageDisposedWhileItOpensLeavesNothingRunning) {
  std::vector<EPuzzleEvent> done = kFiveDiamonds;
  done.push_back(CATHEDRAL_DOOR_UNLOCKED);
  EnterCageVenue(done);
  OpenDoor();
  // Started as well, so that the stars are still lighting when their unit is disposed along with
  // the others.
  TapUnit("cage_stars");
  ASSERT_TRUE(UseItem(kYellowDiamond, Socket(kYellowDiamond)));
  Wait(1);  // The cover rises, the sparkles play, the stars light one by one.
  ASSERT_TRUE(PartOf<Particles>("cage_sparkles", "glints")->IsPlaying());
  for (const Ref<IKiruUnit>& unit : CurScene().SceneUnitDict.Values()) {
    if (unit) Interact().DisposeUnit(unit->UnitIndex());
  }
  // Both events go out after the units are gone. A listener that was still registered would now
  // act on a disposed unit.
  Events().Dispatch<TLXGameEvent::CATHEDRAL_DOOR_STATE>(false);
  Events().Dispatch<TLXGameEvent::UPDATE_CATHEDRAL_CAGE_STATE>(true);
  // With the second above, this passes the 21.2 seconds after which the sparkles are known to have
  // ended, so late steps of the opening fall inside the wait.
  Wait(21);
}

TEST_F(CathedralTest, TheCageBaseKeepsToTheCageUntilThatIsGone) {
  EnterCageVenue();
  // Moves the frame alone; the base must come to the same point by itself within two frames.
  Unit("cage_frame")->TrsKiru()->SetXY({-1, 1});
  Step(2);
  EXPECT_EQ(PositionOf("cage_base"), Vec2(-1, 1));
  Dispose("cage_frame");
  Step(2);
  // With nothing left to follow, the base keeps its last position and does not jump back.
  EXPECT_EQ(PositionOf("cage_base"), Vec2(-1, 1));
}

// Tries the shelf with both conditions missing, then one, then none. After that a second finger
// checks that two slots cannot be handed out at once.
TEST_F(CathedralTest, TheShelfHandsOutEachItemOnceWhenBothDoorAndCageAreOpen) {
  EnterCageVenue({CATHEDRAL_DOOR_UNLOCKED});
  GrabFromShelf(0, "head");
  Up(0);
  EXPECT_EQ(Count("cage_hat"), 0) << "the door is shut and the cage locked";
  OpenDoor();
  GrabFromShelf(0, "head");
  Up(0);
  EXPECT_EQ(Count("cage_hat"), 0) << "the cage is locked";

  Events().Dispatch<TLXGameEvent::UPDATE_CATHEDRAL_CAGE_STATE>(
      false);  // whatever it says, it opens the shelf
  GrabFromShelf(0, "head");
  ASSERT_EQ(Count("cage_hat"), 1);
  EXPECT_FALSE(Shows("cage_shelf", "head"));
  // Finger 0 still holds the hat, so this grab must produce nothing, and the gown must remain
  // available for later.
  GrabFromShelf(1, "clothes");
  EXPECT_EQ(Count("cage_gown"), 0) << "one hand-over at a time";
  Glide(0, At({-2, -4.6f}));
  Up(0);
  Up(1);
  Wait(kSettleSeconds);
  EXPECT_EQ(CarrierOf("cage_hat"), "floor");
  EXPECT_NEAR(PositionOf("cage_hat").x, -2, 0.5f);

  // The same slot that was refused during the first hand-over now works, so the refusal left no
  // trace.
  GrabFromShelf(0, "clothes");
  Glide(0, At({0, -4.6f}));
  Up(0);
  Wait(kSettleSeconds);
  EXPECT_EQ(CarrierOf("cage_gown"), "floor");
  EXPECT_FALSE(Shows("cage_shelf", "clothes"));
}

TEST_F(CathedralTest, AShelfItemThatCannotBeCarriedStaysWhereItAppeared) {
  // With the opening saved, the shelf is open from the start and needs no event; the door still
  // has to be opened.
  EnterCageVenue({CATHEDRAL_DOOR_UNLOCKED, CATHEDRAL_CAGE_ALL_DIAMOND_TRIGGERED});
  TakeDraggerFrom(130015);
  OpenDoor();
  GrabFromShelf(0, "head");
  EXPECT_THAT(TakeFailures(), ElementsAre(testing::HasSubstr("has no dragger")));
  ASSERT_EQ(Count("cage_hat"), 1);
  const Vec2 given = PositionOf("cage_hat");
  // The finger moves on as in a normal drag, but the hat has no dragger and must not follow it.
  Glide(0, At({-2, -4.6f}));
  Up(0);
  Wait(kSettleSeconds);
  EXPECT_THAT(PositionOf("cage_hat"), IsNear2D(given.x, given.y));
  EXPECT_FALSE(Shows("cage_shelf", "head")) << "the slot is taken all the same";

  // The failed hand-over must release the shelf's one-at-a-time guard, or this grab would be
  // refused.
  GrabFromShelf(0, "clothes");
  Glide(0, At({0, -4.6f}));
  Up(0);
  Wait(kSettleSeconds);
  EXPECT_EQ(CarrierOf("cage_gown"), "floor") << "the next item is handed over as usual";
}

TEST_F(CathedralTest, TheShelfDrawsItsOwnPartsAndCanGoInTheMiddleOfAHandOver) {
  EnterCageVenue({CATHEDRAL_DOOR_UNLOCKED, CATHEDRAL_CAGE_ALL_DIAMOND_TRIGGERED});
  const int head = PartOf<SpriteRenderer>("cage_shelf", "head")->SortingOrder();
  // Drawn from back to front: head, background, the front part of the head, clothes. The head's
  // two sprites enclose the background.
  EXPECT_EQ(PartOf<SpriteRenderer>("cage_shelf", "bg")->SortingOrder(), head + 1);
  EXPECT_EQ(PartOf<SpriteRenderer>("cage_shelf", "head/fore")->SortingOrder(), head + 2);
  EXPECT_EQ(PartOf<SpriteRenderer>("cage_shelf", "clothes")->SortingOrder(), head + 3);

  OpenDoor();
  GrabFromShelf(0, "clothes");
  ASSERT_EQ(Count("cage_gown"), 1);
  // The gown is already in the scene and held by the finger. It must stay a single unit after the
  // shelf that gave it out is gone.
  Dispose("cage_shelf");
  Glide(0, At({0, -4.6f}));
  Up(0);
  Wait(kSettleSeconds);
  EXPECT_EQ(Count("cage_gown"), 1);
}

// --- The front table

TEST_F(CathedralTest, TheTableKeyUnlocksTheTableWhichThenRisesAndSinksAtATap) {
  std::vector<bool> shelfStates;
  const Owned<Object> ear = Create<Object>();
  Events().AddEventListener<TLXGameEvent::CATHEDRAL_FRONTTABLE_LOWER_HOLDER_STATE>(
      ear.get(), [&](bool shown) { shelfStates.push_back(shown); });
  EnterFrontVenue();
  const float shelfY = PositionOf("front_lower_shelf").y;
  EXPECT_THAT(shelfStates, ElementsAre(false));
  EXPECT_FALSE(Shows("front_lower_shelf"));
  EXPECT_TRUE(Shows("front_table", "main/keyhole"));
  EXPECT_FALSE(Shows("front_table", "main/table"));
  // The wrong key on the keyhole and the right key elsewhere on the table, before the pair that
  // fits.
  EXPECT_FALSE(UseItem(kDoorKey, PointOf("front_table", "main/keyhole")));
  EXPECT_FALSE(UseItem(kTableKey, PointOf("front_table", "main/music")));

  EXPECT_TRUE(UseItem(kTableKey, PointOf("front_table", "main/keyhole")));
  EXPECT_TRUE(Puzzle::IsDone(CATHEDRAL_FRONTTABLE_UNLOCED));
  EXPECT_THAT(RoomSounds(), ElementsAre("sounds/20006"));
  EXPECT_FALSE(Shows("front_table", "main/keyhole"));
  EXPECT_THAT(shelfStates, ElementsAre(false, true));
  Step();
  EXPECT_EQ(Table()->StateName(), "moveup");
  TapUnit("front_table", "main/table");
  Wait(0.6f);
  EXPECT_EQ(Table()->StateName(), "up") << "a tap while it moves counts for nothing";
  // The shelf below rides up with the table by 1.5 units, measured from the height noted at entry.
  EXPECT_NEAR(PositionOf("front_lower_shelf").y, shelfY + 1.5f, 0.01f);
  EXPECT_TRUE(Shows("front_lower_shelf"));

  TapUnit("front_table", "main/music");
  EXPECT_FALSE(Shows("front_table", "main/music"));
  EXPECT_FALSE(Puzzle::IsDone(CATHEDRAL_FRONTTABLE_HARP)) << "taking the instrument is not remembered";
  TapUnit("front_table", "main/table");
  // Partway down. The shelf must still be visible here and is hidden only when the table has
  // arrived.
  Wait(0.3f);
  EXPECT_TRUE(Shows("front_lower_shelf")) << "shown until the table is down";
  Wait(0.4f);
  EXPECT_EQ(Table()->StateName(), "down");
  EXPECT_FALSE(Shows("front_lower_shelf"));
  // False at entry and true at the unlocking; one more true comes before the final false that
  // hides the shelf.
  EXPECT_THAT(shelfStates, ElementsAre(false, true, true, false));
}

// Puts the veil down once with the table low and once with it high, and compares the heights. The
// drop point has to be read from the moving table each time; a height fixed at entry would leave
// the veil 1.5 units too low.
TEST_F(CathedralTest, WhatIsPutOnTheTableLandsWhereTheTableIsNow) {
  EnterFrontVenue({CATHEDRAL_FRONTTABLE_UNLOCED});
  EXPECT_FALSE(Shows("front_table", "main/keyhole"));
  EXPECT_FALSE(Shows("front_table", "tip"));
  Carry("veil", PointOf("front_table", "main/droparea"));
  EXPECT_EQ(CarrierOf("veil"), "front_table");
  const float low = PositionOf("veil").y;
  // Takes the veil off again, so that the second drop is a new landing and not a ride up with the
  // table.
  Carry("veil", {2, -4.8f});

  TapUnit("front_table", "main/table");
  Wait(0.7f);
  Carry("veil", PointOf("front_table", "main/droparea"));
  EXPECT_EQ(CarrierOf("veil"), "front_table");
  EXPECT_NEAR(PositionOf("veil").y, low + 1.5f, 0.05f);
  TapUnit("front_table", "main/table");
  Wait(0.7f);
  EXPECT_NEAR(PositionOf("veil").y, low, 0.05f) << "it rides down with the table";
  // Long enough for a tip to come up, had the table still counted as locked.
  Wait(6);
  EXPECT_FALSE(Shows("front_table", "tip"));
}

// A tap while the tip shows starts its hold again. Tapped at 8 seconds, it is still up at 12.8 and
// hiding by 13.2, about five seconds after the tap. A tap while it hides does not delay the next
// show.
TEST_F(CathedralTest, ATapOnTheKeyholeHoldsTheTableTipLonger) {
  EnterFrontVenue();
  const auto tip = PartOf<Animator>("front_table", "tip");
  Wait(8);
  ASSERT_EQ(tip->StateName(), "show");
  TapUnit("front_table", "main/keyhole");
  Wait(4.8f);
  EXPECT_EQ(tip->StateName(), "show");
  Wait(0.4f);
  EXPECT_EQ(tip->StateName(), "hide");
  TapUnit("front_table", "main/keyhole");  // not held: only traced
  Wait(5.4f);
  EXPECT_EQ(tip->StateName(), "show");
  EXPECT_TRUE(UseItem(kTableKey, PointOf("front_table", "main/keyhole")));
  EXPECT_FALSE(Shows("front_table", "tip"));
  // Three frames take the table into its rise, so the disposal below meets a running animation.
  Step(3);
  Dispose("front_table");  // on its way up
  Wait(1);
}

// --- The colour window

TEST_F(CathedralTest, TheWindowOpensForTheRightColoursAndAWrongOneStartsOver) {
  EnterFrontVenue();
  EXPECT_FALSE(Shows("color_window", "keycard"));
  Press("rg");
  EXPECT_EQ(Typed(), "rg");
  // The third letter should be p, so y clears the "rg" already typed.
  Press("y");
  EXPECT_EQ(Typed(), "");
  Press("g");
  EXPECT_EQ(Typed(), "") << "a wrong letter is no start of a new try";
  TapUnit("color_window", "glass");
  Wait(0.3f);
  EXPECT_EQ(Typed(), "");
  // Four right letters out of five leave the window closed; the last one alone starts the opening.
  Press("rgpy");
  EXPECT_EQ(Window(), EColorWinType::Close);
  Press("b");
  EXPECT_EQ(Window(), EColorWinType::Openning);
  EXPECT_TRUE(Shows("color_window", "keycard"));
  Wait(1);
  EXPECT_EQ(Window(), EColorWinType::Opened);
  std::vector<std::string> sounds = RoomSounds();
  // Four presses in the first try (r, g, y, g) and five in the second (r, g, p, y, b) make nine,
  // so wrong letters sound as well.
  EXPECT_EQ(std::ranges::count(sounds, "sounds/20009"), 9) << "none for the glass";
  EXPECT_EQ(sounds.back(), "sounds/20010");
  // Once the window is open, the buttons no longer change its state.
  Press("r");
  EXPECT_EQ(Window(), EColorWinType::Opened);

  LeaveAndComeBack();
  EXPECT_EQ(Window(), EColorWinType::Opened) << "a later visit finds it open";
  EXPECT_EQ(PartOf<Animator>("color_window")->StateName(), "upper");
  EXPECT_TRUE(Shows("color_window", "keycard"));
  TapUnit("color_window", "keycard");
  EXPECT_FALSE(Shows("color_window", "keycard"));
  EXPECT_FALSE(Puzzle::IsDone(CATHEDRAL_COLORWINDOW_KEYCARD)) << "taking the keycard is not remembered";
}

// The saved step concerns the keycard alone: the window still has to be opened with the full code,
// and it then opens onto an empty place.
TEST_F(CathedralTest, AKeycardTakenBeforeIsNotThereWhenTheWindowOpens) {
  EnterFrontVenue({CATHEDRAL_COLORWINDOW_KEYCARD});
  Press("rgpyb");
  Wait(1);
  EXPECT_EQ(Window(), EColorWinType::Opened);
  EXPECT_FALSE(Shows("color_window", "keycard"));
}

TEST_F(CathedralTest, AWindowCanGoInTheMiddleOfAPress) {
  EnterFrontVenue();
  TapUnit("color_window", "main/btns/r");
  Step();
  Dispose("color_window");  // in the middle of a press
  // Sent after the disposal to check that the window no longer reacts to it.
  Events().Dispatch<TLXGameEvent::UPDATE_SINGLE_WIN_STATE_BY_GLASS_STATE>(EColorWinType::Close);
  Wait(1);
}

// --- Lamps and small things

TEST_F(CathedralTest, TheTopLightPlaysEachSwitchThroughBeforeItTakesAnotherTap) {
  std::vector<bool> switches;
  std::vector<bool> starts;
  const Owned<Object> ear = Create<Object>();
  Events().AddEventListener<EGameEvent::UPDATE_SCENE_LIGHT_INTENSITY>(
      ear.get(), [&](const DKValue<KiruIndex, bool>& light) { switches.push_back(light.value); });
  Events().AddEventListener<EGameEvent::INIT_LIGHT_STATE>(
      ear.get(), [&](const DKValue<Ref<IKiruUnit>, bool, bool>& light) { starts.push_back(light.value1); });
  EnterFrontVenue();
  const auto figure = PartOf<Armature>("top_light", "figure");
  const auto glow = PartOf<Particles>("top_light", "glow");
  // Both notices arrive during the entry, so the ear has to be listening before it.
  EXPECT_THAT(starts, ElementsAre(true, false));
  EXPECT_EQ(figure->LastAnimationName(), "on_idle");
  EXPECT_TRUE(glow->IsPlaying());

  TapUnit("top_light", "collider");
  EXPECT_THAT(switches, ElementsAre(false));
  Step();
  EXPECT_EQ(figure->LastAnimationName(), "turn_off");
  TapUnit("top_light", "collider");
  EXPECT_THAT(switches, ElementsAre(false)) << "a tap in the middle of a switch counts for nothing";
  Wait(0.6f);
  EXPECT_EQ(figure->LastAnimationName(), "off_idle");
  // The glow is checked well after the switch and not at it, since particles may take a while to
  // die out.
  Wait(2);
  EXPECT_FALSE(glow->IsPlaying());
  TapUnit("top_light", "collider");
  EXPECT_THAT(switches, ElementsAre(false, true));
  Step(2);
  Dispose("top_light");  // in the middle of a switch
  Wait(1);
}

// The figure lacks the animations with index 2 and 3. Each missing one is reported, the figure
// keeps the last animation it could play, and the light's own state still changes.
TEST_F(CathedralTest, ATopLightShortOfAnimationsSaysSoAndGoesOnSwitching) {
  EnterFrontVenue();
  const auto figure = PartOf<Armature>("short_light", "figure");
  TapUnit("short_light", "collider");
  Wait(0.7f);
  EXPECT_THAT(TakeFailures(), ElementsAre(testing::HasSubstr("no animation 3")));
  EXPECT_EQ(figure->LastAnimationName(), "turn_on");
  TapUnit("short_light", "collider");
  Wait(0.2f);
  // Names animation 2 alone: TakeFailures empties the list, so the earlier report of animation 3
  // is not seen again.
  EXPECT_THAT(TakeFailures(), ElementsAre(testing::HasSubstr("no animation 2")));
  EXPECT_EQ(figure->LastAnimationName(), "off_idle");
  EXPECT_FALSE(BehaviourOf<CathedralTopLight_CB>("short_light")->ShowState());
}

TEST_F(CathedralTest, TheFlagWavesOnceAtATimeAndThePipesPuffByTurns) {
  EnterFrontVenue();
  const auto flag = PartOf<Armature>("cathedral_flag", "figure");
  EXPECT_EQ(flag->LastAnimationName(), "hd");
  TapUnit("cathedral_flag", "collider");
  EXPECT_EQ(flag->LastAnimationName(), "dj1");
  Wait(0.4f);
  // Comes 0.4 seconds into the wave. Had it started the wave anew, the figure would still be in
  // "dj1" at the check 0.3 seconds later.
  TapUnit("cathedral_flag", "collider");
  Wait(0.3f);
  EXPECT_EQ(flag->LastAnimationName(), "hd") << "the second tap did not start it again";
  TapUnit("cathedral_flag", "collider");
  EXPECT_EQ(flag->LastAnimationName(), "dj1");

  const auto puff = PartOf<Particles>("cathedral_pipes", "effs/left");
  EXPECT_FALSE(puff->IsPlaying());
  TapUnit("cathedral_pipes", "collider");
  EXPECT_TRUE(puff->IsPlaying());
  // The second tap must not restart the left puff, which has run out two seconds later.
  TapUnit("cathedral_pipes", "collider");
  Wait(2);
  EXPECT_FALSE(puff->IsPlaying());
  Dispose("cathedral_flag");  // in the middle of its wave
  Wait(1);
}

// --- Small things

TEST_F(CathedralTest, TheStarsLightOneByOneAndGoOutTogether) {
  EnterCageVenue();
  const std::vector<Ref<Animator>> stars = Unit("cage_stars")->TrsKiru()->GetAllInChildren<Animator>();
  ASSERT_EQ(stars.size(), 3u);
  // A star counts as lit when its animator is enabled. The lambda reads the list afresh at each
  // call, so it can be used between waits.
  const auto lit = [&] {
    return std::ranges::count_if(stars, [](const Ref<Animator>& star) { return star->IsEnabled(); });
  };
  EXPECT_EQ(lit(), 0);
  TapUnit("cage_stars", "collider");
  Wait(0.2f);
  EXPECT_EQ(lit(), 1);
  TapUnit("cage_stars", "collider");
  // The checks fall at about 0.2, 0.35 and 0.55 seconds after the first tap and find one, two and
  // three stars. The tap in between neither restarts the row nor puts it out.
  Wait(0.15f);
  EXPECT_EQ(lit(), 2) << "a tap while they light counts for nothing";
  Wait(0.2f);
  EXPECT_EQ(lit(), 3);
  TapUnit("cage_stars", "collider");
  // Going out takes a single frame for all three, unlike the lighting.
  Step();
  EXPECT_EQ(lit(), 0);
  TapUnit("cage_stars", "collider");
  Step(2);
  Dispose("cage_stars");  // while they light
  Wait(0.5f);
}

}  // namespace
}  // namespace kiru
