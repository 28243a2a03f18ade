/*
 * Plays in the toy-box venues with simulated fingers and checks where units end up, which unit
 * carries them and how they are drawn. The venue fixtures enter their venue in the constructor, so
 * a test body can name units at once, while SavedToyBoxTest enters none and can write its save
 * file first. Most tests go through Carry, PickUp and MoveTo or dispatch a game event, then let
 * frames pass with Wait or Step before they read positions, carriers and counts. The last two
 * suites use plain TEST, since they call geometry helpers that need no venue.
 */
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/armature.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/audio_module.h"
#include "framework/events/game_event_dispatcher.h"
#include "holders/kiru_holder_decorator.h"
#include "interact/draggers/kiru_dragger_decorator.h"
#include "interact/droppers/kiru_dropper_decorator.h"
#include "interact/kiru_interact_utils.h"
#include "interact/scene_camera.h"
#include "interact/scene_effects.h"
#include "interact/segment_geometry.h"
#include "interact/side_by_side.h"
#include "interact/touch_router.h"
#include "interact/toy_box_test.h"
#include "roles/body/heads.h"
#include "roles/body/role_body.h"
#include "roles/views/kiru_role_view.h"

namespace kiru {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int kPlayroom = 901;
constexpr int kAttic = 902;
constexpr int kNursery = 903;

// Reads the order from a renderer below the unit's node, so it shows what is really drawn, whereas
// RenderOrder() is what the unit itself reports.
int SpriteOrderOf(const IKiruUnit& unit) {
  return unit.TrsKiru()->GetInChildren<SpriteRenderer>()->SortingOrder();
}

class CarryingTest : public ToyBoxTest {
 protected:
  CarryingTest() { Enter(kPlayroom); }

  int OrderOf(std::string_view name) { return SpriteOrderOf(*Unit(name)); }
  float CameraX() { return SceneCam().KiruCam()->GetNode().Position().x; }
  // The food is named by its index alone, and the second field of the event stays null.
  void Eat(KiruIndex food) { Events().Dispatch<EGameEvent::TRIGGER_UNIT_BEEN_EATEN>({food, nullptr}); }
};

TEST_F(CarryingTest, AThingLetGoInTheAirFallsBouncesOnceAndRestsOnTheFloorsEdge) {
  // No waiting after the release, so the waits below count from the moment of letting go.
  Carry("block", {0, 2}, 0);
  Wait(0.6f);
  // The block comes to rest at y = -2, so anything above -1.7 here is still more than 0.3 off the
  // floor. It has 0.3 s more to settle, 0.9 s in all.
  EXPECT_GT(PositionOf("block").y, -1.7f) << "half a second down, and now in mid-bounce";
  Wait(0.3f);
  EXPECT_THAT(PositionOf("block"), IsNear2D(0, -2));
  EXPECT_EQ(CarrierOf("block"), "floor");
  // Any scaling done during the carry or the bounce has to be undone completely, as this compares
  // exactly.
  EXPECT_EQ(Unit("block")->TrsKiru()->LocalScale(), Vec3(1));
}

TEST_F(CarryingTest, AFallGoesThroughItsStepsOnceAndLeavesNoTweenBehind) {
  const Ref<KiruDropperDecorator> dropper = BehaviourOf<KiruDropperDecorator>("block");
  // With a wait of 0 the loop below also sees the first step of the fall.
  Carry("block", {1, 2}, 0);
  // The steps in between last no frame when the routine comes after the tweens.
  std::vector<int> lasting;
  // 90 frames are 1.5 s at 60 frames a second, as long as kSettleSeconds and well past the end of
  // the fall.
  for (int frame = 0; frame < 90; ++frame) {
    const FallProgress& fall = dropper->Fall();
    // Records the odd steps, one entry for each unbroken run: 1, 1, 2, 3, 3, 5, 0 gives 1, 3, 5.
    // Only neighbouring entries are merged, so a step entered again later would add another entry
    // and fail the check below.
    if (fall.routineProcess % 2 == 1 && (lasting.empty() || lasting.back() != fall.routineProcess)) {
      if (fall.routineProcess == 1) {
        EXPECT_THAT(fall.AnimTweeners, testing::Not(testing::IsEmpty()));
      }
      lasting.push_back(fall.routineProcess);
    }
    Step();
  }
  EXPECT_THAT(lasting, ElementsAre(1, 3, 5));
  EXPECT_EQ(dropper->Fall().routineProcess, 0);
  EXPECT_THAT(dropper->Fall().AnimTweeners, testing::IsEmpty());
  EXPECT_FALSE(dropper->IsFalling());
}

TEST_F(CarryingTest, AThingCaughtInMidFallStaysWithTheFinger) {
  Carry("block", {0, 4}, 0.1f);
  // Another finger catches the block 0.1 s into its fall. The tweens must be gone as soon as the
  // drag begins, or they would go on pulling the block down against the finger. The full second of
  // waiting below is longer than a whole fall takes.
  PickUp(1, "block");
  EXPECT_THAT(BehaviourOf<KiruDropperDecorator>("block")->Fall().AnimTweeners, testing::IsEmpty());
  MoveTo(1, "block", {-1, 3});
  Wait(1);
  EXPECT_THAT(PositionOf("block"), IsNear2D(-1, 3));
  EXPECT_EQ(CarrierOf("block"), "");
}

TEST_F(CarryingTest, AHolderTakesWhatFitsWhileItHasRoom) {
  const Vec2 shelf = PointOf("shelf", "collider");
  // The order matters: the crate is tried while the shelf still has its room, so only its size can
  // turn it away. The block then uses up the room that the twin would need.
  for (const char* thing : {"crate", "block", "twin"}) Carry(thing, shelf);
  EXPECT_EQ(CarrierOf("crate"), "floor") << "too wide";
  EXPECT_EQ(CarrierOf("block"), "shelf");
  EXPECT_EQ(CarrierOf("twin"), "floor") << "no room";
}

TEST_F(CarryingTest, WhatIsLiftedOrStandsLowerIsDrawnAndPickedFirst) {
  Carry("block", {2, -3.7f});
  EXPECT_GT(OrderOf("block"), OrderOf("twin"));
  // The finger aims at the twin, but the block now stands in front of that spot and is taken
  // instead, so the twin keeps its place at x = 2.
  Carry("twin", {6, -4}, 0.2f);
  EXPECT_NEAR(PositionOf("twin").x, 2, 0.01f) << "the finger met the block in front";

  // The finger stays down, since it is being held that has to raise the biscuit above the block.
  PickUp(0, "biscuit");
  EXPECT_GT(OrderOf("biscuit"), OrderOf("block"));
}

TEST_F(CarryingTest, TwoFingersCarryTwoThingsAndASecondFingerTakesOneOver) {
  PickUp(0, "block");
  PickUp(1, "crate");
  MoveTo(0, "block", {1, 2});
  MoveTo(1, "crate", {-1, 2});
  // Finger 0 is still down on the block when finger 2 takes it. Finger 0 is then lifted first,
  // which must not drop the block out of the hold of finger 2; hence the block lands below x = 5
  // and not x = 1.
  PickUp(2, "block");
  MoveTo(2, "block", {5, 3});
  for (const int finger : {0, 2, 1}) Up(finger);
  Wait(kSettleSeconds);
  EXPECT_THAT(PositionOf("block"), IsNear2D(5, -2));
  EXPECT_THAT(PositionOf("crate"), IsNear2D(-1, -2));
}

TEST_F(CarryingTest, TheDragSoundLoopsOnceForAnyFingerAndStopsWithTheDragOrTheThing) {
  // The dragger's relatedIntVal is the id of its sound, so live sounds are matched by their
  // AudioCfgID.
  const int sound = BehaviourOf<KiruDraggerDecorator>("twin")->DraggerBehaviourCfg.relatedIntVal;
  const auto loops = [sound] {
    return std::ranges::count_if(Audio().LiveSounds(),
                                 [sound](const auto& live) { return live.first.AudioCfgID.value == sound; });
  };
  PickUp(0, "twin");
  PickUp(1, "twin");
  EXPECT_EQ(loops(), 1);
  // Finger 1 has taken the twin over, so lifting it ends the drag and the sound, even though
  // finger 0 is still on the screen.
  Up(1);
  EXPECT_EQ(loops(), 0);
  Up(0);

  PickUp(0, "twin");
  EXPECT_EQ(loops(), 1);
  // The twin goes while it is held. One step lets the frame finish before the sound is counted,
  // and the finger that rises afterwards has nothing left to drop.
  Interact().DiposeUnit(*Unit("twin"));
  Step();
  EXPECT_EQ(loops(), 0) << "by the end of the frame";
  Up(0);
}

TEST_F(CarryingTest, ADragOnTheFloorPansAndLeavesTheLastThingAlone) {
  // Makes the block the last thing dragged, so that a pan which wrongly reused it would move it
  // away from x = 0.
  Carry("block", {0, 3});
  // The finger goes left, from x = 7 to x = 3, which pulls the floor along and so sends the camera
  // right.
  Drag(At({7, -4.5f}), At({3, -4.5f}));
  Wait(1);
  EXPECT_GT(CameraX(), 0.5f);
  EXPECT_THAT(PositionOf("block"), IsNear2D(0, -2));
}

TEST_F(CarryingTest, TheRouterKeepsWhatATouchFoundWhatWasClickedAndWhereAPanBegan) {
  const Ref<Node> grip = BehaviourOf<KiruDraggerDecorator>("block")->DragCollider()->GetNode();
  Down(0, grip);
  EXPECT_EQ(Touches().CurDraggingObject(), grip);
  Up(0);
  EXPECT_EQ(Touches().CurPickedObject(), Unit("floor")->TrsKiru()->Require("holdRoot/surface"))
      << "what the finger rose from, the nearest collider, which need not be the one that was selected";
  EXPECT_FALSE(Touches().CurDraggingObject()) << "a click forgets it";

  Carry("block", {0, 3});
  // Worked out once, before the drag: the pan moves the camera, after which At() would give
  // another pixel for the same point.
  const Pixel floor = At({7, -4.5f});
  Drag(floor, At({3, -4.5f}));
  EXPECT_EQ(Touches().SwipeStartPos(), floor.ToScreen());
  EXPECT_FALSE(Touches().CurDraggingObject()) << "the floor cannot be picked up";
}

TEST_F(CarryingTest, ADragAtTheEdgeScrollsToJustInsideTheRange) {
  PickUp(0, "block");
  // The finger alternates between 20 and 30 pixels from the right edge, so each of the 200 moves
  // really changes its position while it stays close enough to the edge to scroll.
  for (int i = 0; i < 200; ++i) Move(0, Pixel{Screen().Size().x - 20 - i % 2 * 10, 400});
  EXPECT_NEAR(CameraX(), 10 - SceneCamera::DRAG_OUTOFBORDER_RANGE, 0.05f);
  // The block has to travel with the view: with the camera near x = 10, a finger by the right edge
  // points more than 7 units further on.
  EXPECT_GT(PositionOf("block").x, 17);
}

TEST_F(CarryingTest, SwitchingTouchesOffLetsGoOfWhatIsHeld) {
  PickUp(0, "block");
  MoveTo(0, "block", {0, 3});
  // No Up is ever sent for finger 0. Switching off has to drop the block by itself, and the glide
  // after switching on again must not take hold of it.
  Events().Dispatch<EGameEvent::UPDATE_KIRUROOT_STATE>(false);
  Wait(kSettleSeconds);
  Events().Dispatch<EGameEvent::UPDATE_KIRUROOT_STATE>(true);
  Glide(0, At({4, 4}));
  EXPECT_THAT(PositionOf("block"), IsNear2D(0, -2));
}

TEST_F(CarryingTest, ATouchThatBeganWhileTouchesWereOffEndsInNoClick) {
  Object listener;
  std::vector<KiruIndex> clicked;
  Touches().ClickEvent.Add(&listener, [&](KiruGesture& gesture) { clicked.push_back(gesture.FirstUnit()); });
  // This ordinary click proves that the listener hears clicks. Without it, an empty list could not
  // tell an ignored touch from a listener that never fires.
  TapUnit("block");
  const Pixel twin = Target(Unit("twin")->TrsKiru()).Aim();
  Events().Dispatch<EGameEvent::UPDATE_KIRUROOT_STATE>(false);
  Down(0, twin);
  // Touches are on again before the finger rises, so only the way the touch began can keep it from
  // counting as a click on the twin.
  Events().Dispatch<EGameEvent::UPDATE_KIRUROOT_STATE>(true);
  Up(0);
  EXPECT_THAT(clicked, ElementsAre(Unit("block")->UnitIndex()));
}

TEST_F(CarryingTest, EatenFoodGoesHomeEvenFromAnotherVenue) {
  // Kept for the whole test, because Unit() looks only in the current venue and throws if the name
  // is not there.
  const Ref<IKiruUnit> biscuit = Unit("biscuit");
  Carry("biscuit", {1, -4});
  Enter(kAttic);
  biscuit->ChangeCurSceneToTargetScene(CurScene());
  Eat(biscuit->UnitIndex());
  // No step in between: the biscuit has to leave the attic as soon as the event is handled.
  EXPECT_FALSE(CurScene().FindUnit(biscuit->UnitIndex()));

  Enter(kPlayroom);
  Wait(1);
  EXPECT_EQ(CarrierOf("biscuit"), "larder");
  EXPECT_THAT(PositionOf("biscuit"), IsNear2D(-3.5f, 1));
  EXPECT_THAT(biscuit->TrsKiru()->LocalScale(), IsNear2D(0.8f, 0.8f));
}

TEST_F(CarryingTest, FoodWhoseHomeIsGoneIsGoneToo) {
  const Ref<IKiruUnit> biscuit = Unit("biscuit");
  Carry("biscuit", {0, 3});
  Interact().DiposeUnit(*Unit("larder"));
  Eat(biscuit->UnitIndex());
  // A Ref does not keep its unit alive; it tests false once the unit has been destroyed.
  EXPECT_FALSE(biscuit);
  // One more ordinary carry shows that the venue still works without the larder and the biscuit.
  Carry("block", {0, 3});
  EXPECT_EQ(CarrierOf("block"), "floor");
}

TEST_F(CarryingTest, WhatHasGoneIsPassedOverWhenTheRestIsNumberedAgain) {
  Carry("crumb", {5, 3});
  Interact().DiposeUnit(*Unit("larder"));  // which the venue orders itself
  Interact().DiposeUnit(*Unit("crumb"));   // which fell onto the floor
  Carry("block", PointOf("shelf", "collider"));
  Carry("twin", {0, 3});
  EXPECT_EQ(CarrierOf("block"), "shelf");
  EXPECT_EQ(CarrierOf("twin"), "floor");
  EXPECT_GT(OrderOf("twin"), OrderOf("block")) << "the floor comes after the shelf";
}

TEST_F(CarryingTest, FoodSteamStopsWhenItsFoodIsGoneAndThenGoesToo) {
  Effects().PlayFoodSmoke(Unit("biscuit"));
  Wait(0.5f);
  Interact().DiposeUnit(*Unit("biscuit"));
  // The steam outlives its food for a while: it must still be there 0.5 s after the biscuit has
  // gone, and no longer after 3.5 s.
  Wait(0.5f);
  EXPECT_TRUE(FindActive("food_smoke"));
  Wait(3);
  EXPECT_FALSE(FindActive("food_smoke"));
}

TEST_F(CarryingTest, AUnitThatCannotBeBuiltLeavesNothingBehind) {
  // The larder has built its biscuit by the time that a later behaviour fails.
  const std::vector<std::pair<std::string, std::function<void(kiruUnitItem&)>>> faults{
      {"a behaviour of no known kind", [](kiruUnitItem& row) { row.behaviourID.push_back(40101); }},
      {"a behaviour without its row", [](kiruUnitItem& row) { row.behaviourID.push_back(10377); }},
      {"no asset", [](kiruUnitItem& row) { row.unitAssetID = 0; }},
      {"a type of no known class", [](kiruUnitItem& row) { row.unitType = 7; }},
  };
  // Counts the places where a half-built unit could stay behind: the manager's units, the venue's
  // dictionary, the child nodes of the scene, and the list of holders shared by all venues.
  const auto census = [] {
    return std::tuple(Interact().AllUnits().size(), CurScene().SceneUnitDict.size(),
                      CurScene().KiruScene()->ChildCount(), KiruHolderDecorator::AllHolders().size());
  };
  const auto before = census();
  for (const auto& [fault, make] : faults) {
    // A copy, so each fault spoils a fresh row and the larder's own stays as it was. The id 777
    // lets the error message be matched to this row.
    kiruUnitItem row = Unit("larder")->KiruUnitCfg();
    row.id = 777;
    make(row);
    EXPECT_THAT([&] { KiruInteractUtils::GenerateNewUnit(row, CurScene()); },
                ThrowsMessage<Error>(HasSubstr("unit 777")))
        << fault;
    // The same count from before the loop serves for every fault, so leftovers cannot build up
    // unnoticed from one to the next.
    EXPECT_EQ(census(), before) << fault;
  }
  Carry("block", {0, 3});
  EXPECT_EQ(CarrierOf("block"), "floor");
}

TEST_F(CarryingTest, ChangingVenueAnnouncesItselfAndAnUnknownOneChangesNothing) {
  Object listener;
  std::vector<std::string> heard;
  Events().AddEventListener<EGameEvent::ON_SCENE_START_TO_HIDE>(&listener, [&] { heard.push_back("hide"); });
  Events().AddEventListener<EGameEvent::ON_SCENE_LOAD_FINISH>(
      &listener, [&](int id) { heard.push_back(std::to_string(id)); });
  const int timesBefore = Interact().LoadSceneTimes();
  // The unknown 999999 is passed over in silence. 901 is already the current venue, so it reports
  // that loading finished but hides nothing and is not counted as a load. 902 and then 901 are
  // real changes, each heard as "hide" and then its id, which makes two more loads.
  for (const int id : {999'999, kPlayroom, kAttic, kPlayroom}) Interact().ChangeToScene(id);
  EXPECT_THAT(heard, ElementsAre("901", "hide", "902", "hide", "901"));
  EXPECT_EQ(Interact().LoadSceneTimes(), timesBefore + 2);
}

TEST_F(CarryingTest, WithoutAUnitSaveFileThereIsNoSaveData) { EXPECT_FALSE(Interact().HasSaveData()); }

class SavedToyBoxTest : public ToyBoxTest {};

TEST_F(SavedToyBoxTest, AUnitSaveFileIsFoundAtTheStartEvenWithNoRecordInIt) {
  // The stream is a temporary and closes at the end of this statement, so the file is complete
  // before Enter() goes on.
  std::ofstream(DataFolder() / "KiruSave.dat") << R"({"Datas":[]})";
  Enter(kPlayroom);
  EXPECT_TRUE(Interact().HasSaveData());
}

class NurseryTest : public ToyBoxTest {
 protected:
  NurseryTest() { Enter(kNursery); }
};

TEST_F(NurseryTest, ABoxThatThingsLandOnNeverLandsOnItselfAndTakesItsLoadAlong) {
  Carry("toy_box", {0, 2});
  EXPECT_EQ(CarrierOf("toy_box"), "floor");
  Carry("plain", PositionOf("toy_box") + Vec2(0, 2));
  EXPECT_EQ(CarrierOf("plain"), "toy_box");
  EXPECT_GT(SpriteOrderOf(*Unit("plain")), SpriteOrderOf(*Unit("toy_box")));

  // Only the box is dragged, but its load must come along: both end at x = 4, with the plain thing
  // still 0.9 above the box.
  Carry("toy_box", {4, 2});
  EXPECT_THAT(PositionOf("toy_box"), IsNear2D(4, -1.8f));
  EXPECT_THAT(PositionOf("plain"), IsNear2D(4, -0.9f));
}

TEST_F(NurseryTest, WhatRidesOnABoxThatIsThrownAwayFallsAndARoleDoesNotLaughOn) {
  Carry("toy_box", {0, 2});
  Carry("rabbit", PositionOf("toy_box") + Vec2(0, 2));
  ASSERT_EQ(CarrierOf("rabbit"), "toy_box");
  // The box goes from under the rabbit, which then has to fall to the floor without being touched.
  Interact().DiposeUnit(*Unit("toy_box"));
  Wait(kSettleSeconds);
  EXPECT_EQ(CarrierOf("rabbit"), "floor");
  EXPECT_EQ(RoleBodyOf(*Unit("rabbit"))->Head().As<RoleHead>()->DBHead->LastAnimationName(), "moren");
}

TEST_F(NurseryTest, ARoleLetGoAsTheVenueIsLeftGoesToTheDrawerAndComesBackOnTheFloor) {
  const Ref<IKiruUnit> rabbit = Unit("rabbit");
  // Leaves the venue in two states: with the finger still holding the rabbit, and with the rabbit
  // let go but not yet landed. In the first case the finger rises only in the other venue.
  for (const bool stillHeld : {true, false}) {
    PickUp(1, "rabbit");
    MoveTo(1, "rabbit", {2, 2});
    if (!stillHeld) {
      Up(1);
      Wait(0.15f);  // halfway down
    }
    Enter(kAttic);
    if (stillHeld) Up(1);
    EXPECT_FALSE(rabbit->UnitInScene()) << stillHeld;
    Enter(kNursery);
    Wait(kSettleSeconds);
    // The prompt does not have to appear, so it is answered only if its button is there.
    if (const Ref<Node> later = FindActive("buttons/postpone")) Tap(later);
    EXPECT_EQ(CarrierOf("rabbit"), "floor") << stillHeld;
    EXPECT_THAT(PositionOf("rabbit"), IsNear2D(2, -1.8f)) << stillHeld;
  }
}

TEST_F(NurseryTest, AnOrderingBehaviourThatCannotOrderLeavesItToTheUnit) {
  // One row names a behaviour without an ordering of its own, and this one a behaviour that it lacks.
  kiruUnitItem row = Unit("plain")->KiruUnitCfg();
  row.specificOrderMethod = 20000;
  const Ref<IKiruUnit> lost = KiruInteractUtils::GenerateNewUnit(row, CurScene());
  for (const Ref<IKiruUnit>& unit : {Unit("plain"), lost}) {
    unit->ReOrder(40, true);
    // Numbering goes on from the 40 that is passed in: the unit reports 41 and 42, and its sprite
    // is drawn at 42.
    EXPECT_EQ(unit->RenderOrder(), KiruRenderOrder(41, 42));
    EXPECT_EQ(SpriteOrderOf(*unit), 42);
  }
  Interact().DiposeUnit(*lost);
}

// The cases keep friends 1 apart. For 2.1 between 1.5 and 2.5, the sides 2.5 and 1.5 are occupied,
// which leaves 0.5 and 3.5; 3.5 is nearer, 1.4 away against 1.6. For 1 between 0.2 and 1.8 no side
// is both free and within 0..2, so the middle wins with 0.8 to each neighbour.
TEST(SideBySideTest, AFriendGoesToTheNearestFreeSpotOrElseTheRoomiest) {
  using KiruInteractUtils::FreeSpotBeside;
  // A friend is let go at x, others stand at the spots in taken, and lo and hi are the ends of the
  // row.
  struct Case {
    float x;
    std::vector<float> taken;
    float lo, hi, expected;
  };
  for (const auto& [x, taken, lo, hi, expected] : {
           Case{2, {}, 0, 1, 2},                   // nobody there: where it was let go, even beyond the ends
           Case{2, {5}, 0, 10, 2},                 // far enough already
           Case{12, {2}, 0, 10, 12},               // clear of all, so left alone, as when nobody is there
           Case{2, {2}, 0, 10, 1},                 // on a friend: the nearer side, the left one on a tie
           Case{2.2f, {2}, 0, 10, 3},              // nearer the right side
           Case{2, {2}, 1.5f, 10, 3},              // the left side is off the end
           Case{2.1f, {1.5f, 2.5f}, 0, 10, 3.5f},  // between two with no room: past the nearer one
           Case{1, {0.2f, 1.8f}, 0, 2, 1},         // nowhere free: the roomiest, the middle
       }) {
    EXPECT_FLOAT_EQ(FreeSpotBeside(x, taken, lo, hi), expected) << x << " in " << lo << ".." << hi;
  }
}

TEST(SegmentGeometryTest, SegmentsCrossUnlessTheyOnlyShareAnEndOrALine) {
  using KiruInteractUtils::GetCrossPoint;
  EXPECT_THAT(GetCrossPoint({0, 0}, {2, 2}, {0, 2}, {2, 0}), testing::Optional(IsNear2D(1, 1)));
  // An end that lies inside the other segment still counts as a crossing: (0, 1) is on the upright
  // line. The next two cases give nothing, one sharing only the end (1, 1), the other lying along
  // the same line between x = 1 and 2.
  EXPECT_THAT(GetCrossPoint({0, 5}, {0, -5}, {0, 1}, {3, 1}), testing::Optional(IsNear2D(0, 1)));
  EXPECT_FALSE(GetCrossPoint({0, 0}, {1, 1}, {1, 1}, {2, 0}));
  EXPECT_FALSE(GetCrossPoint({0, 0}, {2, 0}, {1, 0}, {3, 0}));
}

}  // namespace
}  // namespace kiru
