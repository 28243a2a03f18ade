#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/events/game_event_dispatcher.h"
#include "holders/kiru_holder_decorator.h"
#include "interact/kiru_interact_utils.h"
#include "interact/scene_camera.h"
#include "interact/segment_geometry.h"
#include "interact/toy_box_test.h"

namespace kiru {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int kPlayroom = 901;
constexpr int kAttic = 902;

class CarryingTest : public ToyBoxTest {
 protected:
  CarryingTest() { Enter(kPlayroom); }

  int OrderOf(std::string_view name) {
    return Unit(name)->TrsKiru()->GetInChildren<SpriteRenderer>()->SortingOrder();
  }
  float CameraX() { return SceneCam().KiruCam()->GetNode().Position().x; }
  void Eat(KiruIndex food) { Events().Dispatch<EGameEvent::TRIGGER_UNIT_BEEN_EATEN>({food, nullptr}); }
};

TEST_F(CarryingTest, AThingLetGoInTheAirFallsBouncesOnceAndRestsOnTheFloorsEdge) {
  Carry("block", {0, 2}, 0);
  Wait(0.6f);
  EXPECT_GT(PositionOf("block").y, -1.7f) << "half a second down, and now in mid-bounce";
  Wait(0.3f);
  EXPECT_THAT(PositionOf("block"), IsNear2D(0, -2));
  EXPECT_EQ(CarrierOf("block"), "floor");
  EXPECT_EQ(Unit("block")->TrsKiru()->LocalScale(), Vec3(1));
}

TEST_F(CarryingTest, AThingCaughtInMidFallStaysWithTheFinger) {
  Carry("block", {0, 4}, 0.1f);
  PickUp(1, "block");
  MoveTo(1, "block", {-1, 3});
  Wait(1);
  EXPECT_THAT(PositionOf("block"), IsNear2D(-1, 3));
  EXPECT_EQ(CarrierOf("block"), "");
}

TEST_F(CarryingTest, AHolderTakesWhatFitsWhileItHasRoom) {
  const Vec2 shelf = PointOf("shelf", "collider");
  for (const char* thing : {"crate", "block", "twin"}) Carry(thing, shelf);
  EXPECT_EQ(CarrierOf("crate"), "floor") << "too wide";
  EXPECT_EQ(CarrierOf("block"), "shelf");
  EXPECT_EQ(CarrierOf("twin"), "floor") << "no room";
}

TEST_F(CarryingTest, WhatIsLiftedOrStandsLowerIsDrawnAndPickedFirst) {
  Carry("block", {2, -3.7f});
  EXPECT_GT(OrderOf("block"), OrderOf("twin"));
  Carry("twin", {6, -4}, 0.2f);
  EXPECT_NEAR(PositionOf("twin").x, 2, 0.01f) << "the finger met the block in front";

  PickUp(0, "biscuit");
  EXPECT_GT(OrderOf("biscuit"), OrderOf("block"));
}

TEST_F(CarryingTest, TwoFingersCarryTwoThingsAndASecondFingerTakesOneOver) {
  PickUp(0, "block");
  PickUp(1, "crate");
  MoveTo(0, "block", {1, 2});
  MoveTo(1, "crate", {-1, 2});
  PickUp(2, "block");
  MoveTo(2, "block", {5, 3});
  for (const int finger : {0, 2, 1}) Up(finger);
  Wait(kSettleSeconds);
  EXPECT_THAT(PositionOf("block"), IsNear2D(5, -2));
  EXPECT_THAT(PositionOf("crate"), IsNear2D(-1, -2));
}

TEST_F(CarryingTest, ADragOnTheFloorPansAndLeavesTheLastThingAlone) {
  Carry("block", {0, 3});
  Drag(At({7, -4.5f}), At({3, -4.5f}));
  Wait(1);
  EXPECT_GT(CameraX(), 0.5f);
  EXPECT_THAT(PositionOf("block"), IsNear2D(0, -2));
}

TEST_F(CarryingTest, ADragAtTheEdgeScrollsToJustInsideTheRange) {
  PickUp(0, "block");
  for (int i = 0; i < 200; ++i) Move(0, Pixel{Screen().Size().x - 20 - i % 2 * 10, 400});
  EXPECT_NEAR(CameraX(), 10 - SceneCamera::DRAG_OUTOFBORDER_RANGE, 0.05f);
  EXPECT_GT(PositionOf("block").x, 17);
}

TEST_F(CarryingTest, SwitchingTouchesOffLetsGoOfWhatIsHeld) {
  PickUp(0, "block");
  MoveTo(0, "block", {0, 3});
  Events().Dispatch<EGameEvent::UPDATE_KIRUROOT_STATE>(false);
  Wait(kSettleSeconds);
  Events().Dispatch<EGameEvent::UPDATE_KIRUROOT_STATE>(true);
  Glide(0, At({4, 4}));
  EXPECT_THAT(PositionOf("block"), IsNear2D(0, -2));
}

TEST_F(CarryingTest, EatenFoodGoesHomeEvenFromAnotherVenue) {
  const Ref<IKiruUnit> biscuit = Unit("biscuit");
  Carry("biscuit", {1, -4});
  Enter(kAttic);
  biscuit->ChangeCurSceneToTargetScene(CurScene());
  Eat(biscuit->UnitIndex());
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
  EXPECT_FALSE(biscuit);
  Carry("block", {0, 3});
  EXPECT_EQ(CarrierOf("block"), "floor");
}

TEST_F(CarryingTest, AUnitThatCannotBeBuiltLeavesNothingBehind) {
  kiruUnitItem row = Unit("larder")->KiruUnitCfg();
  row.id = 777;
  row.behaviourID.push_back(40101);
  const auto census = [] {
    return std::tuple(Interact().AllUnits().size(), CurScene().SceneUnitDict.size(),
                      CurScene().KiruScene()->ChildCount(), KiruHolderDecorator::AllHolders().size());
  };
  const auto before = census();
  EXPECT_THAT([&] { KiruInteractUtils::GenerateNewUnit(row, CurScene()); },
              ThrowsMessage<Error>(HasSubstr("unit 777")));
  EXPECT_EQ(census(), before);
  Carry("block", {0, 3});
}

TEST_F(CarryingTest, ChangingVenueAnnouncesItselfAndAnUnknownOneChangesNothing) {
  Object listener;
  std::vector<std::string> heard;
  Events().AddEventListener<EGameEvent::ON_SCENE_START_TO_HIDE>(&listener, [&] { heard.push_back("hide"); });
  Events().AddEventListener<EGameEvent::ON_SCENE_LOAD_FINISH>(
      &listener, [&](int id) { heard.push_back(std::to_string(id)); });
  const int timesBefore = Interact().LoadSceneTimes();
  for (const int id : {999'999, kPlayroom, kAttic, kPlayroom}) Interact().ChangeToScene(id);
  EXPECT_THAT(heard, ElementsAre("901", "hide", "902", "hide", "901"));
  EXPECT_EQ(Interact().LoadSceneTimes(), timesBefore + 2);
}

TEST(SegmentGeometryTest, SegmentsCrossUnlessTheyOnlyShareAnEndOrALine) {
  using KiruInteractUtils::GetCrossPoint;
  EXPECT_THAT(GetCrossPoint({0, 0}, {2, 2}, {0, 2}, {2, 0}), testing::Optional(IsNear2D(1, 1)));
  EXPECT_THAT(GetCrossPoint({0, 5}, {0, -5}, {0, 1}, {3, 1}), testing::Optional(IsNear2D(0, 1)));
  EXPECT_FALSE(GetCrossPoint({0, 0}, {1, 1}, {1, 1}, {2, 0}));
  EXPECT_FALSE(GetCrossPoint({0, 0}, {2, 0}, {1, 0}, {3, 0}));
}

}  // namespace
}  // namespace kiru
