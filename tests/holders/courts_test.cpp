/*
 * Plays through four sports venues with simulated fingers and taps, then reads who carries a unit,
 * where it stands and in what order it is drawn. Each venue has a fixture that hands its number to
 * SportsTest, whose constructor enters the venue before the test body runs. A short last argument
 * to Carry ends its wait early, which lets a test look at a unit, or grab it, while it is still
 * falling, jumping or sliding.
 */
#include "engine/anim/animator.h"
#include "engine/anim/armature.h"
#include "engine/assets/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "framework/events/game_event_dispatcher.h"
#include "interact/toy_box_test.h"
#include "props/media/moving_camera_cb.h"

namespace kiru {
namespace {

using testing::ElementsAre;

constexpr int kPaddock = 981, kBallCourt = 982, kRacketHall = 983, kStadium = 984;

class SportsTest : public ToyBoxTest {
 protected:
  explicit SportsTest(int venue) { Enter(venue); }

  bool IsBehind(std::string_view back, std::string_view front) const {
    // Compares whole ranges of numbers, not single pictures: a unit numbered 3 to 7 is behind one
    // numbered 7 to 9, but not behind one numbered 6 to 9.
    return Unit(back)->RenderOrder().OrderMax <= Unit(front)->RenderOrder().OrderMin;
  }
  int OrderOf(std::string_view name, std::string_view path) const {
    return Unit(name)->TrsKiru()->Require(path)->GetInChildren<SpriteRenderer>()->SortingOrder();
  }
  Vec2 NodeOf(std::string_view name, std::string_view path) const {
    return Unit(name)->TrsKiru()->Require(path)->Position();
  }
  // Leaves finger 0 down.
  void DragPart(std::string_view name, std::string_view path, Vec2 to) {
    Down(0, Unit(name)->TrsKiru()->Require(path));
    Glide(0, At(to), 0.4f);
  }
  // A finger that lands at once on a unit in motion, and then holds it at `to` for a while.
  void ExpectCanBeSnatched(std::string_view name, Vec2 to) {
    PickUp(1, name);
    MoveTo(1, name, to);
    // The wait is the real check: a movement that the pick-up failed to stop would pull the unit
    // away from the finger in this time. Finger 1 is still down afterwards, so a test that goes on
    // must lift it first.
    Wait(kSettleSeconds);
    EXPECT_THAT(Vec2(Unit(name)->TrsDropRoot()->Position()), IsNear2D(to.x, to.y));
    EXPECT_EQ(CarrierOf(name), "");
  }
};

// --- The paddock

class PaddockTest : public SportsTest {
 protected:
  PaddockTest() : SportsTest(kPaddock) {}

  Ref<Armature> Figure() const { return Unit("horse")->TrsKiru()->GetInChildren<Armature>(); }
  // A horse without a saddle shows "moren" in this slot, not an empty name.
  std::string_view SaddleShown() const { return Figure()->FindSlot("peishi").DisplayName(); }
  Vec2 Back() const { return PointOf("horse", "holdRoot/point"); }
};

TEST_F(PaddockTest, ANewRiderUnseatsTheOldOneButNotTheSaddle) {
  Carry("rabbit", Back());
  EXPECT_EQ(CarrierOf("rabbit"), "horse");
  EXPECT_TRUE(IsBehind("horse", "saddle_heart")) << "the rider's numbers must not run into the neighbours'";
  Carry("deer", Back());
  EXPECT_EQ(CarrierOf("deer"), "horse");
  EXPECT_EQ(CarrierOf("rabbit"), "floor");
  EXPECT_EQ(CarrierOf("saddle_star"), "horse");
  Carry("fence", Back());
  EXPECT_EQ(CarrierOf("fence"), "floor");

  const Vec2 seat = PositionOf("deer");
  Enter(kStadium);
  Enter(kPaddock);
  EXPECT_EQ(CarrierOf("deer"), "horse");
  EXPECT_LT(Distance(PositionOf("deer"), seat), 0.1f);
}

TEST_F(PaddockTest, ASecondSaddleDropsTheFirstAtTheHorsesFeetAndCanBePulledOff) {
  EXPECT_EQ(SaddleShown(), "star");
  Carry("saddle_moon", Back());
  EXPECT_EQ(SaddleShown(), "moon");
  // A saddle in use is drawn as a part of the horse while its own unit is hidden, so the moon
  // vanishes and the star reappears, at the very point where the horse stands.
  EXPECT_FALSE(Shows("saddle_moon"));
  EXPECT_TRUE(Shows("saddle_star"));
  EXPECT_THAT(PositionOf("saddle_star"), IsNear2D(-5.5f, -2.6f));

  DragPart("horse", "saddle", {4, -3});
  Up(0);
  EXPECT_EQ(SaddleShown(), "moren");
  EXPECT_EQ(CarrierOf("saddle_moon"), "floor");
  EXPECT_TRUE(Shows("saddle_moon"));
  EXPECT_THAT(PositionOf("horse"), IsNear2D(-5.5f, -2.6f));
}

TEST_F(PaddockTest, AReplacedSaddleCanBeCaughtAsItFalls) {
  Carry("saddle_moon", Back(), 0);
  ExpectCanBeSnatched("saddle_star", {3, 3});
}

TEST_F(PaddockTest, AHorseWalksGallopsOverAFenceAndStands) {
  // Presses the horse away from its origin. That the star is still shown at the end proves that
  // the drag moved the horse and did not pull off the saddle.
  Down(0, At(PositionOf("horse") + Vec2(1.4f, 2.8f)));
  Glide(0, At({-6, -2}), 0.4f);
  EXPECT_EQ(Figure()->LastAnimationName(), "zou");
  MoveTo(0, "horse", {-3.2f, -4});
  MoveTo(0, "horse", {-1.8f, -4});
  EXPECT_EQ(Figure()->LastAnimationName(), "pao");
  Up(0);
  EXPECT_EQ(Figure()->LastAnimationName(), "hd");
  EXPECT_EQ(SaddleShown(), "star");
}

TEST_F(PaddockTest, AFenceGoesOnTopOfTheStackThatItIsLetGoOver) {
  const Vec2 foot = PositionOf("fence");
  // Both are let go at the foot of the pile, yet the second ends on the first, 1.8 above the foot:
  // a newcomer goes to the top, not to the fence under the finger.
  for (const char* fence : {"fence_blue", "fence_sun"}) Carry(fence, foot + Vec2(0, 0.2f));
  EXPECT_EQ(CarrierOf("fence_sun"), "fence_blue");
  EXPECT_THAT(PositionOf("fence_sun"), IsNear2D(foot.x, foot.y + 1.8f));
  EXPECT_LT(OrderOf("fence_blue", "target"), OrderOf("fence_sun", "target"));
}

TEST_F(PaddockTest, ThePailGoesHomeFromAHorsesMouthAndLeavesTheFinger) {
  const Vec2 home = PositionOf("water_pot"), mouth = PointOf("horse_snowy", "eat");
  PickUp(0, "water_pot");
  MoveTo(0, "water_pot", mouth + Vec2(0.4f, 0));
  // On reaching the mouth the pail leaves the finger, so the glide and the release that follow no
  // longer move it, and it must end at the pump in its normal size.
  MoveTo(0, "water_pot", mouth);
  Glide(0, At({0, 4}), 0.3f);
  Up(0);
  Wait(kSettleSeconds);
  EXPECT_EQ(CarrierOf("water_pot"), "water_pump");
  EXPECT_THAT(PositionOf("water_pot"), IsNear2D(home.x, home.y));
  EXPECT_EQ(Unit("water_pot")->TrsKiru()->LocalScale(), Vec3(1));
}

// --- The ball court

class BallCourtTest : public SportsTest {
 protected:
  // Outlasts a change of the ground. Tests that wait this long see the final state, and those that
  // wait for 1 to 2 seconds act in the middle of a change.
  static constexpr float kChangeSeconds = 4.2f;
  BallCourtTest() : SportsTest(kBallCourt) {}

  void ShowBasketball() {
    TapUnit("ground_selector", "1");
    Wait(kChangeSeconds);
  }
  Vec2 Hoop() const { return PointOf("basketball_hoop", "collider"); }
};

TEST_F(BallCourtTest, TheSelectorSwapsGroundDecorationsAndGameAndIsIgnoredMeanwhile) {
  // Declared before the listener and therefore destroyed after it, because the callback writes
  // into this vector.
  std::vector<int> games;
  const Owned<Object> listener = Create<Object>();
  Events().AddEventListener<QTRGameEvent::CHANGE_GAMETOY_STATE>(
      listener.get(), [&](const DKValue<int, int>& state) { games.push_back(state.value); });
  EXPECT_TRUE(Shows("tennis_net"));
  EXPECT_FALSE(Shows("volleyball_net"));

  TapUnit("ground_selector", "3");
  Wait(2);
  EXPECT_LT(PositionOf("rabbit").y, -11);
  // Comes 2 seconds into the change and must be dropped. If it were obeyed or queued, games would
  // hold a second value and the hoop would be shown.
  TapUnit("ground_selector", "1");
  Wait(kChangeSeconds);
  EXPECT_THAT(games, ElementsAre(9));
  EXPECT_TRUE(Shows("playground", "ground/3") && Shows("volleyball_net"));
  EXPECT_FALSE(Shows("playground", "ground/2") || Shows("tennis_net") || Shows("basketball_hoop"));
  EXPECT_TRUE(Shows("ground_selector", "1/flare"));
  EXPECT_THAT(PositionOf("rabbit"), IsNear2D(-3.5f, -3.5f));
}

TEST_F(BallCourtTest, WhatIsPutDownKeepsOffTheNetAndEndsAChangeWhereItWasDropped) {
  Carry("basketball", {-0.4f, -4});
  EXPECT_THAT(PositionOf("basketball"), IsNear2D(-1.2f, -4));
  TapUnit("ground_selector", "3");
  Wait(1);
  Carry("football", {3, -4}, kChangeSeconds);
  EXPECT_THAT(PositionOf("football"), IsNear2D(3, -4));
}

TEST_F(BallCourtTest, LeavingInMidChangeLeavesNobodyUnderTheGround) {
  TapUnit("ground_selector", "3");
  Wait(1.5f);
  // The reset arrives 1.5 seconds into the change. On the return the rabbit stands in its place
  // and the volleyball net is up, so the change counts as made and is not undone.
  Events().Dispatch<EGameEvent::RESET_CURRENT_SCENE_STATE>(Interact().CurScene());
  Enter(kStadium);
  Wait(kChangeSeconds);
  Enter(kBallCourt);
  EXPECT_THAT(PositionOf("rabbit"), IsNear2D(-3.5f, -3.5f));
  EXPECT_TRUE(Shows("volleyball_net"));
}

TEST_F(BallCourtTest, BallsFallThroughTheHoopToTheGroundEachByItself) {
  ShowBasketball();
  const Vec2 drop = NodeOf("basketball_hoop", "drop");
  PickUp(1, "football");
  MoveTo(1, "football", Hoop() + Vec2(0.5f, 0.5f));
  // Waits for only 0.3 seconds, so that the hoop still holds this ball when finger 1 lets go of
  // the football and the two falls overlap.
  Carry("basketball", Hoop(), 0.3f);
  EXPECT_EQ(CarrierOf("basketball"), "basketball_hoop");
  Up(1);
  Wait(kSettleSeconds);
  for (const char* ball : {"basketball", "football"}) {
    EXPECT_EQ(CarrierOf(ball), "playground");
    EXPECT_THAT(PositionOf(ball), IsNear2D(drop.x, drop.y));
  }
  Carry("rabbit", Hoop(), 0.1f);
  EXPECT_NE(CarrierOf("rabbit"), "basketball_hoop");
}

TEST_F(BallCourtTest, TheHoopTakesNoBallWhileTheGroundChanges) {
  ShowBasketball();
  // Only the events are sent and no change runs, so the hoop has to close and open again on these
  // alone.
  Events().Dispatch<QTRGameEvent::VOLLEYBALL_GROUND_CHANGE_START>();
  Carry("basketball", Hoop(), 0.1f);
  EXPECT_NE(CarrierOf("basketball"), "basketball_hoop");
  Events().Dispatch<QTRGameEvent::VOLLEYBALL_GROUND_CHANGE_OVER>();
  Carry("basketball", Hoop(), 0.1f);
  EXPECT_EQ(CarrierOf("basketball"), "basketball_hoop");
}

TEST_F(BallCourtTest, ABallCanBeCaughtUnderTheHoop) {
  ShowBasketball();
  Carry("basketball", Hoop(), 0.1f);
  ExpectCanBeSnatched("basketball", {0, 1});
}

// --- The racket hall

class RacketHallTest : public SportsTest {
 protected:
  RacketHallTest() : SportsTest(kRacketHall) {}

  size_t Prints() const { return Unit("photo_camera")->ContainedUnits().size(); }
  void Shoot() {
    TapUnit("photo_camera", "cam");
    Wait(0.1f);
  }
};

TEST_F(RacketHallTest, ABallHopsOverTheNetFurtherOneWayThanTheOther) {
  LookAt(9);
  const Vec2 net = PositionOf("ping_pong_net");
  // From 1.4 left of the net the ball lands 1.96 to its right, but from 1.4 on the right it lands
  // only 1 to its left.
  for (const auto& [from, to] : {std::pair(-1.4f, 1.96f), std::pair(1.4f, -1.f)}) {
    Carry("ping_pong_ball", net + Vec2(from, 0));
    EXPECT_THAT(PositionOf("ping_pong_ball"), IsNear2D(net.x + to, net.y));
  }
  Carry("ping_pong_ball", net + Vec2(-1.4f, 0), 0.2f);
  ExpectCanBeSnatched("ping_pong_ball", {5, 2});
}

TEST_F(RacketHallTest, ACameraStaysOnItsCarpetAndTakesItsPlaceInDepth) {
  Carry("deer", {6, -4.8f});
  LookAt(9);
  Carry("deer", {13, -3.6f});
  ASSERT_EQ(CarrierOf("deer"), "tv_cameras");
  const int deer = Unit("deer")->RenderOrder().OrderMax;
  EXPECT_LT(OrderOf("tv_cameras", "target/mint"), deer);
  EXPECT_GT(OrderOf("tv_cameras", "target/orange"), deer);

  // The finger leaves the carpet and the camera stops at its edge. While held it is drawn above
  // the whole venue. Once let go it is numbered by depth again, and y -2.8 is further back than
  // the deer's -3.6, so it changes from in front of the deer to behind it.
  DragPart("tv_cameras", "target/orange", {15, 0.4f});
  EXPECT_THAT(NodeOf("tv_cameras", "target/orange"), IsNear2D(14.2f, -2.8f));
  EXPECT_GT(OrderOf("tv_cameras", "target/orange"), CurScene().RenderOrder().OrderMax);
  Up(0);
  EXPECT_LT(OrderOf("tv_cameras", "target/orange"), Unit("deer")->RenderOrder().OrderMin);
}

// The holder numbers a lifted camera by the shared walk, which meets every node below the camera twice.
TEST_F(RacketHallTest, ALiftedCameraIsNumberedByTheSharedWalkAboveTheVenue) {
  LookAt(9);
  const int top = CurScene().RenderOrder().OrderMax;
  DragPart("tv_cameras", "target/mint", {13, -3.4f});
  // Each visit gives the next number and the last one stays: the picture gets top + 2 and then top
  // + 3, the burst top + 4 and then top + 5.
  EXPECT_EQ(OrderOf("tv_cameras", "target/mint/picture"), top + 3);
  EXPECT_EQ(OrderOf("tv_cameras", "target/mint/flash/burst"), top + 5);
  Up(0);
}

TEST_F(RacketHallTest, ATappedCameraFlashesForAWhile) {
  LookAt(9);
  const auto flash = Unit("tv_cameras")->TrsKiru()->Require<Animator>("target/mint/flash");
  TapUnit("tv_cameras", "target/mint");
  Wait(1.5f);
  EXPECT_EQ(flash->StateName(), "flash");
  Wait(1);
  EXPECT_EQ(flash->StateName(), "idle");
}

TEST_F(RacketHallTest, APhotoShowsWhoStandsThereSlidesOutAndFreesItsPicture) {
  // Copies the middle row of pixels, four bytes each, into a vector of its own, because the bitmap
  // ends with this call. Two photos differ here if somebody stands in the middle of one.
  const auto middleOf = [](const Sprite& picture) {
    const Bitmap pixels = picture.GetTexture()->Pixels();
    const auto row = pixels.rgba.begin() + pixels.width * 4 * (pixels.height / 2);
    return std::vector(row, row + pixels.width * 4);
  };
  const auto pictureOn = [](const IKiruUnit& print) {
    return print.TrsKiru()->Require<SpriteRenderer>("photo")->GetSprite();
  };
  Shoot();
  EXPECT_EQ(Unit("photo_flash")->TrsKiru()->Require<Animator>()->StateName(), "photograph");
  Wait(1);
  EXPECT_THAT(PositionOf("photo"), IsNear2D(2, -2.15f));
  const Ref<Sprite> first = pictureOn(*Unit("photo"));
  EXPECT_THAT(first->Size(), IsNear2D(4.91f, 3.3f));

  Carry("rabbit", {5, -4.8f});
  Shoot();
  EXPECT_NE(middleOf(*first), middleOf(*pictureOn(*Unit("photo_camera")->ContainedUnits().Values().back())));
  // The reference does not keep the picture alive: it turns empty as soon as the print that owned
  // the picture is disposed of.
  Interact().DiposeUnit(*Unit("photo"));
  EXPECT_FALSE(first);
}

TEST_F(RacketHallTest, APhotoCanBePulledOutEarlyAndNoMoreThanTwentyPileUp) {
  Shoot();
  ExpectCanBeSnatched("photo", {5, 2});
  Up(1);
  // With the shot above this makes 23, of which the camera keeps 20.
  for (int i = 0; i < 22; ++i) Shoot();
  EXPECT_EQ(Prints(), 20u);
}

// --- The stadium

class StadiumTest : public SportsTest {
 protected:
  StadiumTest() : SportsTest(kStadium) {}
};

TEST_F(StadiumTest, AJumperPassesTheBarAtTheTopInEitherDirection) {
  // The order must change during the jump and not at its start: after 0.3 seconds the rabbit is
  // still behind the bar, and 1.2 seconds later it has landed on the right and is in front. The
  // jump back ends behind the bar again.
  Carry("rabbit", {-2.5f, -3.6f}, 0.3f);
  EXPECT_TRUE(IsBehind("rabbit", "high_jump_bar"));
  Wait(0.2f);
  Wait(1);
  EXPECT_GT(PositionOf("rabbit").x, 1.7f);
  EXPECT_TRUE(IsBehind("high_jump_bar", "rabbit"));

  Carry("rabbit", {2.5f, -3.6f});
  EXPECT_LT(PositionOf("rabbit").x, -1.8f);
  EXPECT_TRUE(IsBehind("rabbit", "high_jump_bar"));
  Carry("rabbit", {-2.5f, -3.6f}, 0.1f);
  ExpectCanBeSnatched("rabbit", {-6, 0});
}

TEST_F(StadiumTest, AJumperStaysWhereItIsPutWhenTheBarIsNotInItsWayOrThereIsNowhereToLand) {
  const Vec2 pole = PositionOf("short_high_jump");
  // Beside the bar, and before it with no landing point beyond.
  for (const Vec2 offset : {Vec2(1.5f, 1.1f), Vec2(-2, 0)}) {
    Carry("rabbit", pole + offset);
    // The stand takes the rabbit in both cases but starts no jump, and leaves it exactly where it
    // was let go.
    EXPECT_EQ(CarrierOf("rabbit"), "short_high_jump");
    EXPECT_THAT(Vec2(Unit("rabbit")->TrsDropRoot()->Position()),
                IsNear2D(pole.x + offset.x, pole.y + offset.y));
    EXPECT_TRUE(IsBehind("rabbit", "short_bar"));
  }
}

TEST_F(StadiumTest, ASkyCameraKeepsToItsRangeAndTheLowerIsInFront) {
  EXPECT_LT(OrderOf("sky_cameras", "target/pink"), OrderOf("sky_cameras", "target/sun"));
  // The finger goes too far both to the left and downwards, so the camera stops at (-1, 2.2). That
  // is low enough to bring pink, at first behind sun, in front of it.
  DragPart("sky_cameras", "target/pink", {-4, -1.4f});
  Up(0);
  EXPECT_THAT(NodeOf("sky_cameras", "target/pink"), IsNear2D(-1, 2.2f));
  EXPECT_GT(OrderOf("sky_cameras", "target/pink"), OrderOf("sky_cameras", "target/sun"));
}

// The prop numbers each picture of a lifted camera once, from just above the venue.
TEST_F(StadiumTest, ALiftedSkyCameraNumbersEachPictureOnce) {
  const int top = CurScene().RenderOrder().OrderMax;
  DragPart("sky_cameras", "target/pink", {-2, 3});
  // The four numbers follow each other without a gap, whereas a walk that meets each node twice
  // would leave steps of two.
  for (const auto& [path, order] : {std::pair{"target/pink/body", 2},
                                    {"target/pink/body/left", 3},
                                    {"target/pink/body/right", 4},
                                    {"target/pink/flash/burst", 5}}) {
    EXPECT_EQ(OrderOf("sky_cameras", path), top + order) << path;
  }
  Up(0);
}

TEST_F(StadiumTest, ASkyCameraKnowsItsSizeAndTheCornersOfItsRangeAsTheyWereWhenFirstAsked) {
  const DragItem& camera = BehaviourOf<MovingCamera_CB>("sky_cameras")->Targets().at(1);
  EXPECT_EQ(camera.itemsize, 2.2f);
  const Ref<Node> range = Unit("sky_cameras")->TrsKiru()->Require("range");
  const Vec2 at = PositionOf("sky_cameras");
  // The order of the steps matters. Corner c is moved before Range is first called and so appears
  // as (0, 0), while d is moved after that call and changes nothing, because the corners are read
  // once and then kept.
  range->Require("c")->SetPosition({0, 0, 0});
  const std::vector<Vec2> asked{
      at + Vec2(-4.5f, -1.2f), at + Vec2(4.5f, -1.2f), {0, 0}, at + Vec2(-4.5f, 1.2f)};
  EXPECT_EQ(camera.Range(), asked);
  range->Require("d")->SetPosition({0, 0, 0});
  EXPECT_EQ(camera.Range(), asked);
}

}  // namespace
}  // namespace kiru
