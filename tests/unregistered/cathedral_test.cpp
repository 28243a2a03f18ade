#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/query.h"
#include "interact/draggers/kiru_dragger_decorator.h"
#include "interact/kind_registry.h"
#include "interact/toy_box_test.h"
#include "unregistered/cathedral/cathedral_lamps.h"
#include "unregistered/cathedral/door_tip.h"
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
constexpr int kDoorKey = 14;

class CathedralTest : public ToyBoxTest {
 protected:
  // The fixture's kinds are registered once the app stands, and before the venue is first built.
  template <class Register>
  void EnterWith(int venue, Register registerKinds, std::initializer_list<EPuzzleEvent> done = {}) {
    Until("GameCore");
    registerKinds();
    for (const EPuzzleEvent step : done) Puzzle::MarkDone(step);
    Enter(venue);
    Step();
  }
  void EnterDoorVenue(std::initializer_list<EPuzzleEvent> done = {}) {
    EnterWith(
        kDoorVenue,
        [] {
          Kinds().Add<CathedralLockedDoor_CB>(static_cast<ECustomType>(58));
          Kinds().Add<CathedralHideroomMask_CB>(static_cast<ECustomType>(59));
          Kinds().Add<CathedralKeyholeDoor_CB>(static_cast<ECustomType>(60));
          Kinds().Add<CathedralDoorTip_CB>(static_cast<ECustomType>(61));
          Kinds().Add<CathedralHideroomLightCtrl_CB>(static_cast<ECustomType>(62));
          Kinds().Add<KiruHolderWeddingCaseFloor>(static_cast<EHolderType>(58));
        },
        done);
  }

  // A puzzle item let go there: whether some prop took it.
  static bool UseItem(int prop, Vec2 at) {
    return Events().DispatchVal<TLXGameEvent::PUZZLE_ITEM_TRY_TRIGGER_UNIT>({HitsAt(at, 8), prop});
  }
  // The sounds of this room, in the order started.
  std::vector<std::string> RoomSounds() {
    std::vector<std::string> sounds = Sounds();
    std::erase_if(sounds, [](const std::string& path) { return !path.starts_with("sounds/200"); });
    return sounds;
  }
  bool Shows(std::string_view unit, std::string_view path = "") const {
    return Unit(unit)->TrsKiru()->Require(path)->IsActiveInHierarchy();
  }
  template <class T>
  Ref<T> PartOf(std::string_view unit, std::string_view path = "") const {
    return Unit(unit)->TrsKiru()->Require<T>(path);
  }
  void Dispose(std::string_view unit) { Interact().DisposeUnit(Unit(unit)->UnitIndex()); }
  Vec2 DoorPoint() const { return PointOf("locked_door", "off/collider"); }
  void UnlockDoor() { ASSERT_TRUE(UseItem(kDoorKey, DoorPoint())); }
};

// --- The locked door and the hidden room

TEST_F(CathedralTest, TheDoorKeyUnlocksTheDoorForGoodAndTapsThenOpenAndShutIt) {
  std::vector<bool> doorStates;
  std::vector<int> tried;
  const Owned<Object> ear = Create<Object>();
  Events().AddEventListener<TLXGameEvent::CATHEDRAL_DOOR_STATE>(
      ear.get(), [&](bool open) { doorStates.push_back(open); });
  Events().AddEventListener<TLXGameEvent::TRIGGER_LOCKED_TIPS>(ear.get(),
                                                               [&](int prop) { tried.push_back(prop); });
  EnterDoorVenue();
  EXPECT_THAT(doorStates, ElementsAre(false));
  EXPECT_TRUE(Shows("hideroom_mask", "mask"));

  TapUnit("locked_door", "off/collider");
  EXPECT_FALSE(Shows("locked_door", "on")) << "still locked";
  EXPECT_FALSE(UseItem(kDoorKey + 1, DoorPoint()));
  EXPECT_FALSE(UseItem(kDoorKey, PositionOf("hideroom_lamp")));
  EXPECT_TRUE(RoomSounds().empty());

  UnlockDoor();
  EXPECT_THAT(RoomSounds(), ElementsAre("sounds/20011", "sounds/20007"));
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
  EXPECT_EQ(RoomSounds().size(), 3u);
}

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

TEST_F(CathedralTest, TheKeyholeDoorMovesOneWholeAnimationAtATimeAndOnlyWhileTheRoomIsOpen) {
  EnterDoorVenue({CATHEDRAL_DOOR_UNLOCKED});
  const auto keyhole = PartOf<Animator>("keyhole_door");
  const auto key = PartOf<Collider>("keyhole_door", "key");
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
  Wait(0.5f);
  EXPECT_EQ(keyhole->StateName(), "opened");
  TapUnit("keyhole_door", "door");
  Step(2);
  EXPECT_EQ(keyhole->StateName(), "close");
  EXPECT_FALSE(key->IsEnabled());
  TapUnit("keyhole_door", "door");
  Wait(0.1f);
  EXPECT_EQ(keyhole->StateName(), "close") << "nor in the middle of the shutting, though the opening is over";
  Wait(0.5f);

  TapUnit("keyhole_door", "door");
  Wait(0.6f);
  TapUnit("keyhole_door", "key");
  EXPECT_FALSE(Shows("keyhole_door", "key"));
  EXPECT_FALSE(Puzzle::IsDone(CATHEDRAL_WALL_KEY)) << "taking the key is not remembered";
  EXPECT_THAT(RoomSounds(), ElementsAre("sounds/20007", "sounds/20012", "sounds/20012", "sounds/20012"));
}

TEST_F(CathedralTest, AKeyAlreadyTakenIsNotThereAndADisposedDoorCountsAsShut) {
  EnterDoorVenue({CATHEDRAL_DOOR_UNLOCKED, CATHEDRAL_WALL_KEY});
  EXPECT_FALSE(Shows("keyhole_door", "key"));
  TapUnit("locked_door", "off/collider");
  TapUnit("keyhole_door", "door");
  Step(2);
  Dispose("keyhole_door");  // in the middle of its opening
  TapUnit("hideroom_lamp");
  EXPECT_TRUE(Shows("hideroom_lamp", "target"));

  Dispose("locked_door");
  EXPECT_FALSE(CathedralLockedDoor_CB::CathedralDoor());
  TapUnit("hideroom_lamp");
  EXPECT_TRUE(Shows("hideroom_lamp", "target"));
  Wait(1);
}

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

TEST_F(CathedralTest, TheWeddingCaseFloorHoldsFastWhileTheDoorIsShut) {
  EnterDoorVenue({CATHEDRAL_DOOR_UNLOCKED});
  const Vec2 veilAt = PositionOf("veil");
  Carry("veil", {-3, -4.8f});
  EXPECT_EQ(PositionOf("veil"), veilAt) << "held fast";
  EXPECT_EQ(CarrierOf("veil"), "wedding_floor");

  TapUnit("locked_door", "off/collider");
  Carry("veil", {-3, -4.8f});
  EXPECT_EQ(CarrierOf("veil"), "floor");
  TapUnit("locked_door", "on/collider");
  Carry("veil", PointOf("wedding_floor", "droparea"));
  EXPECT_EQ(CarrierOf("veil"), "floor") << "refused while the door is shut";
  EXPECT_TRUE(BehaviourOf<KiruDraggerDecorator>("veil")->CanBeDragged);

  TapUnit("locked_door", "off/collider");
  Carry("veil", PointOf("wedding_floor", "droparea"));
  EXPECT_EQ(CarrierOf("veil"), "wedding_floor");
  TapUnit("locked_door", "on/collider");
  EXPECT_FALSE(BehaviourOf<KiruDraggerDecorator>("veil")->CanBeDragged);
  // Taken away without a drag, as a role is when the venue is left: it must be free again elsewhere.
  Events().Dispatch<EGameEvent::START_MOVE_DRAGGER>(Unit("veil")->UnitIndex());
  EXPECT_TRUE(BehaviourOf<KiruDraggerDecorator>("veil")->CanBeDragged);
  EXPECT_EQ(CarrierOf("veil"), "");
}

TEST_F(CathedralTest, TheDoorTipComesBackEveryFewSecondsUntilTheDoorIsUnlocked) {
  EnterDoorVenue();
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

  UnlockDoor();
  EXPECT_FALSE(tip->IsActive()) << "hidden at once, in the middle of its show";
  Wait(12);
  EXPECT_FALSE(tip->IsActive());
}

TEST_F(CathedralTest, AnUnlockedDoorHasNoTip) {
  EnterDoorVenue({CATHEDRAL_DOOR_UNLOCKED});
  Wait(6);
  EXPECT_FALSE(Shows("door_tip", "main"));
}

TEST_F(CathedralTest, ADisposedTipStopsItsLoopInTheMiddleOfAShow) {
  EnterDoorVenue();
  Wait(5.3f);
  ASSERT_TRUE(Shows("door_tip", "main"));
  Dispose("door_tip");
  Wait(6);
}

}  // namespace
}  // namespace kiru
