/*
 * Lets things and roles go over the furniture of a lounge and checks where they come to rest, what
 * carries them and how they look there. DropOn measures from the furniture's origin and by default
 * waits until the fall is over, while a short wait or a second finger catches it halfway. Most
 * expected places are read from marker nodes in the furniture itself, so they move along with it.
 */
#include "engine/anim/armature.h"
#include "engine/render/sprite_renderer.h"
#include "framework/events/game_event_dispatcher.h"
#include "interact/toy_box_test.h"
#include "roles/body/role_body.h"
#include "roles/views/kiru_role_view.h"

namespace kiru {
namespace {

using testing::FloatNear;

constexpr int kLounge = 931;

class FurnitureTest : public ToyBoxTest {
 protected:
  void SetUp() override { Enter(kLounge); }

  bool IsSeated(std::string_view role) const { return RoleBodyOf(*Unit(role))->ifSeated; }
  std::string FaceOf(std::string_view role) const {
    return RoleBodyOf(*Unit(role))->Head().As<RoleHead>()->DBHead->LastAnimationName();
  }
  void ExpectAt(Vec2 actual, Vec2 expected) const {
    EXPECT_LT(Distance(actual, expected), 0.06f)
        << actual.x << ", " << actual.y << " is not " << expected.x << ", " << expected.y;
  }
  // Lets go over that furniture, measured from its origin.
  void DropOn(std::string_view name, std::string_view furniture, Vec2 offset, float wait = kSettleSeconds) {
    Carry(name, PositionOf(furniture) + offset, wait);
  }
};

TEST_F(FurnitureTest, AThingFallsToTheNearestLineAndNoFurtherThanItsEnd) {
  // Let go beyond the end of the table's line, the teddy is brought back to that end, and the duck
  // likewise to an end of the high shelf.
  DropOn("teddy", "table", {1.6f, 2.5f});
  ExpectAt(PositionOf("teddy"), PointOf("table", "max"));
  DropOn("duck", "shelves", {-1.5f, 2.4f});
  ExpectAt(PositionOf("duck"), PointOf("shelves", "points/high/s"));
  DropOn("rabbit", "shelves", {0, 1});
  EXPECT_EQ(CarrierOf("rabbit"), "floor");
}

TEST_F(FurnitureTest, ARoleSitsOnceItHasLandedAndIsNoLowerAfterATripAway) {
  DropOn("rabbit", "bench", {-1.5f, 2.4f}, 0.05f);
  EXPECT_FALSE(IsSeated("rabbit"));
  Wait(kSettleSeconds);
  // The role keeps the x at which it was let go, while the height comes from the bench. It is the
  // sitpoint, not the origin of the role, that comes to rest on the line.
  const Vec2 seat{PositionOf("bench").x - 1.5f, PointOf("bench", "min").y};
  ExpectAt(PointOf("rabbit", "sitpoint"), seat);

  LeaveAndComeBack();
  EXPECT_TRUE(IsSeated("rabbit"));
  // Coming back seats the role again, and an offset for the sitpoint applied a second time would
  // show here as a lower seat.
  ExpectAt(PointOf("rabbit", "sitpoint"), seat);
  Carry("rabbit", {-6, -5});
  EXPECT_FALSE(IsSeated("rabbit"));
}

TEST_F(FurnitureTest, ASecondDropFinishesTheFirstFallAndOnlyItsOwnPickUpStopsOne) {
  const Vec2 bench = PositionOf("bench");
  const float line = PointOf("bench", "min").y;
  PickUp(0, "rabbit");
  MoveTo(0, "rabbit", bench + Vec2(-1.5f, 2.4f));
  PickUp(1, "teddy");
  MoveTo(1, "teddy", bench + Vec2(1.5f, 2.4f));
  Up(0);
  // Follows with no wait, so the rabbit is still falling when the teddy is let go. That second
  // drop has to put the rabbit in its seat at once.
  Up(1);
  EXPECT_TRUE(IsSeated("rabbit"));
  EXPECT_THAT(PointOf("rabbit", "sitpoint").y, FloatNear(line, 0.06f));

  // The teddy is now the one that falls, and lifting its neighbour must not leave it hanging in
  // the air.
  PickUp(0, "rabbit");
  Wait(kSettleSeconds);
  EXPECT_THAT(PositionOf("teddy").y, FloatNear(line, 0.01f));
}

TEST_F(FurnitureTest, ANewcomerPushesTheSitterOffAChair) {
  DropOn("rabbit", "chair", {0, 0.8f});
  ExpectAt(PointOf("rabbit", "sitpoint"), PointOf("chair", "holdRoot/point"));
  DropOn("cat", "chair", {0, 0.8f});
  EXPECT_EQ(CarrierOf("cat"), "chair");
  EXPECT_TRUE(IsSeated("cat"));
  EXPECT_EQ(CarrierOf("rabbit"), "floor");
  EXPECT_FALSE(IsSeated("rabbit"));
  EXPECT_EQ(FaceOf("rabbit"), "moren") << "it laughs only while it is carried";
}

TEST_F(FurnitureTest, EachCubbyTakesOneThingAndIsFreeAgainWhenItLeaves) {
  DropOn("duck", "cubbies", {1.4f, 1.4f});
  // Aims at the cubby that the duck has just taken and so ends in the middle one. The teddy later
  // gets the right one, because the duck's leaving has freed it.
  DropOn("bottle", "cubbies", {1.4f, 1.4f});
  ExpectAt(PositionOf("duck"), PointOf("cubbies", "points/right"));
  ExpectAt(PositionOf("bottle"), PointOf("cubbies", "points/middle"));
  Carry("duck", {6, -5});
  DropOn("teddy", "cubbies", {0.9f, 1.4f});
  ExpectAt(PositionOf("teddy"), PointOf("cubbies", "points/right"));
}

TEST_F(FurnitureTest, AThingSentHomeTakesTheFreeCubbyNearestToItsOwn) {
  ExpectAt(PositionOf("football"), PointOf("cubbies", "points/left"));
  Carry("football", {0.6f, -5});
  DropOn("duck", "cubbies", {-1.4f, 1.4f});
  Events().Dispatch<EGameEvent::HOLDER_ROLLBACK_INIT_PLACER>(
      {Unit("cubbies")->UnitIndex(), Unit("football"), std::nullopt});
  Wait(1);
  ExpectAt(PositionOf("football"), PointOf("cubbies", "points/middle"));
  // Let go over the middle, the teddy has to go to the right, which proves that the football's way
  // home also marked the middle cubby as taken.
  DropOn("teddy", "cubbies", {0, 1.4f});
  ExpectAt(PositionOf("teddy"), PointOf("cubbies", "points/right"));
}

TEST_F(FurnitureTest, TheCaseMasksWhatItHoldsUntilItIsTakenOut) {
  // The same renderer is read before and after, since the mask setting sits on the trophy and has
  // to be taken back when it leaves the case.
  const Ref<SpriteRenderer> picture = Unit("trophy")->TrsKiru()->GetInChildren<SpriteRenderer>();
  DropOn("trophy", "glass_case", {0, 2});
  EXPECT_EQ(picture->GetMaskInteraction(), MaskInteraction::Inside);
  Carry("trophy", {2, -5});
  EXPECT_EQ(picture->GetMaskInteraction(), MaskInteraction::None);
}

TEST_F(FurnitureTest, ThePrizePlatformStandsWinnersOnItsStepsAndAnswersItsControls) {
  DropOn("deer", "prize_platform", {0.4f, 2});
  ExpectAt(PositionOf("deer"), PointOf("prize_platform", "points/first"));

  const Node& platform = *Unit("prize_platform")->TrsKiru();
  const auto picture = [&](std::string_view path) {
    return platform.Require<SpriteRenderer>(path)->GetSprite();
  };
  const auto wallpaper = picture("wallpaper");
  TapUnit("prize_platform", "arr_l");
  EXPECT_NE(picture("wallpaper"), wallpaper);
  TapUnit("prize_platform", "arr_r");
  EXPECT_EQ(picture("wallpaper"), wallpaper);

  const auto flag = picture("flags/left");
  // The flags go round in a circle of five: taps 1 to 4 each show another picture, and the fifth
  // brings back the first.
  for (int taps = 1; taps <= 5; ++taps) {
    TapUnit("prize_platform", "flags/left");
    EXPECT_EQ(picture("flags/left") == flag, taps == 5);
  }

  EXPECT_FALSE(platform.Require("effects")->IsActive());
  TapUnit("prize_platform", "light");
  EXPECT_TRUE(platform.Require("effects")->IsActive());
}

}  // namespace

}  // namespace kiru
