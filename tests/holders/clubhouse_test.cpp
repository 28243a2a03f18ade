#include <algorithm>
#include <cmath>

#include "framework/audio/audio_module.h"
#include "framework/events/game_event_dispatcher.h"
#include "interact/toy_box_test.h"

// The clubhouse's wall of medals, its peg wall, its toilet and its postcard board, in the venue itself.
namespace kiru {
namespace {

constexpr int kClubhouse = 11;

class ClubhouseTest : public ToyBoxTest {
 protected:
  void SetUp() override { Enter(kClubhouse); }

  // Carries it there with the camera on the way, so that both ends are in view.
  void Bring(std::string_view name, Vec2 to) {
    LookAt((PositionOf(name).x + to.x) / 2);
    Carry(name, to);
  }
  bool IsShown(std::string_view name, std::string_view path) const {
    return Unit(name)->TrsKiru()->Require(path)->IsActive();
  }
};

TEST_F(ClubhouseTest, EachMedalGoesBackToItsOwnSpotAndOnlyToItsOwnPlace) {
  const Vec2 spot = PositionOf("frame_gold");
  Bring("frame_gold", {16, -4});
  ASSERT_EQ(CarrierOf("frame_gold"), "front_floor");

  // The ribbon keeps spots for its own three only.
  Bring("frame_gold", PointOf("medal_rack", "collider"));
  EXPECT_NE(CarrierOf("frame_gold"), "medal_rack");

  Bring("frame_gold", PointOf("medal_frame", "collider") + Vec2(1.2f, 0.3f));
  EXPECT_EQ(CarrierOf("frame_gold"), "medal_frame");
  EXPECT_THAT(PositionOf("frame_gold"), IsNear2D(spot.x, spot.y));
}

TEST_F(ClubhouseTest, ThePegWallTakesItsOwnHatAndCoatsOnlyOneToAPeg) {
  Bring("teddy", PointOf("peg_wall", "collider"));
  EXPECT_NE(CarrierOf("teddy"), "peg_wall");

  const Vec2 peg = PositionOf("pyjamas");
  Bring("pyjamas", {-17, -4.4});
  ASSERT_EQ(CarrierOf("pyjamas"), "front_floor");
  // Let go over the other coat's peg, it goes to the free one.
  Bring("pyjamas", PointOf("peg_wall", "l_points/blue"));
  EXPECT_EQ(CarrierOf("pyjamas"), "peg_wall");
  EXPECT_THAT(PositionOf("pyjamas"), IsNear2D(peg.x, peg.y));

  const Vec2 shelf = PositionOf("cowboy_hat");
  Bring("cowboy_hat", {-17, -4.4});
  ASSERT_NE(CarrierOf("cowboy_hat"), "peg_wall");
  Bring("cowboy_hat", PointOf("peg_wall", "collider"));
  EXPECT_EQ(CarrierOf("cowboy_hat"), "peg_wall");
  EXPECT_THAT(PositionOf("cowboy_hat"), IsNear2D(shelf.x, shelf.y));
}

TEST_F(ClubhouseTest, TheWinnersStandOnThePodium) {
  Bring("rabbit", PointOf("podium", "points/first"));
  EXPECT_EQ(CarrierOf("rabbit"), "podium");
  EXPECT_THAT(PositionOf("rabbit"),
              IsNear2D(PointOf("podium", "points/first").x, PointOf("podium", "points/first").y));
}

TEST_F(ClubhouseTest, TheToiletOpensToATapButShutsOnlyWhenEmpty) {
  LookAt(PositionOf("toilet").x);
  ASSERT_TRUE(IsShown("toilet", "off"));
  TapUnit("toilet", "off/collider");
  Wait(1);
  ASSERT_TRUE(IsShown("toilet", "on"));

  Bring("rabbit", PointOf("toilet", "holdRoot/point"));
  ASSERT_EQ(CarrierOf("rabbit"), "toilet");
  TapUnit("toilet", "on/door");
  Wait(1);
  EXPECT_TRUE(IsShown("toilet", "on")) << "a role was shut in";

  Bring("rabbit", {-18, -4.4});
  ASSERT_NE(CarrierOf("rabbit"), "toilet");
  TapUnit("toilet", "on/door");
  Wait(1);
  EXPECT_TRUE(IsShown("toilet", "off"));

  // Each change has its own sound, held until the next change or until the venue is reset.
  const auto isHeld = [](std::string_view path) {
    return std::ranges::any_of(Audio().LiveSounds(),
                               [&](const auto& live) { return live.first.AssetPath == path; });
  };
  EXPECT_THAT(Sounds(), testing::IsSupersetOf({"sounds/door_open", "sounds/flush"}));
  EXPECT_TRUE(isHeld("sounds/flush"));
  EXPECT_FALSE(isHeld("sounds/door_open"));
  Events().Dispatch<EGameEvent::RESET_CURRENT_SCENE_STATE>(Interact().CurScene());
  EXPECT_FALSE(isHeld("sounds/flush"));
  EXPECT_TRUE(IsShown("toilet", "off"));
}

TEST_F(ClubhouseTest, APostcardIsPinnedAskewWithinTheBoard) {
  const Vec2 corner = PointOf("postcard_board", "max");
  Bring("beach_card", {17, -4});
  Bring("beach_card", PointOf("postcard_board", "collider") + Vec2(1.9f, 1.4f));
  ASSERT_EQ(CarrierOf("beach_card"), "postcard_board");
  const Vec2 at = PositionOf("beach_card");
  EXPECT_LE(at.x, corner.x + 0.01f);
  EXPECT_LE(at.y, corner.y + 0.01f);
  const float tilt = std::remainder(Unit("beach_card")->TrsKiru()->LocalEuler().z, 360.0f);
  EXPECT_GT(std::abs(tilt), 0.01f);
  EXPECT_LE(std::abs(tilt), 8.01f);

  // Taken down again, it hangs straight.
  Bring("beach_card", {17, -4});
  EXPECT_EQ(Unit("beach_card")->TrsKiru()->LocalEuler().z, 0);
}

}  // namespace
}  // namespace kiru
