/*
 * Plays with the apparatus of a single gym venue by simulated drags, then reads back who carries a
 * unit, how it is posed, what sounds and what is drawn in front. The fixture enters the venue
 * before each test, and within a test the units stay where the last step left them, so the order
 * of the steps matters. Sound is checked in two ways: IsSounding asks what is live at this moment,
 * while Sounds() is a running record whose entries are counted.
 */
#include <algorithm>

#include "framework/audio/audio_module.h"
#include "framework/events/game_event_dispatcher.h"
#include "interact/toy_box_test.h"
#include "roles/body/role_body.h"
#include "roles/views/kiru_role_view.h"

namespace kiru {
namespace {

constexpr int kDrillHall = 933;
constexpr int kBigRedPlate = 12045;
constexpr int kBigBluePlate = 12046;
constexpr int kBigYellowPlate = 12048;
constexpr int kSmallRedPlate = 12053;
constexpr SoundId kSwing{36004};

class GymTest : public ToyBoxTest {
 protected:
  void SetUp() override { Enter(kDrillHall); }

  // Aims at the apparatus's collider, not at its origin. A short wait lets a test look while the
  // unit is still moving.
  void DropOn(std::string_view name, std::string_view apparatus, float wait = kSettleSeconds) {
    Carry(name, PointOf(apparatus, "collider"), wait);
  }
  // The reorder comes after the move, so that it sees the unit where the test put it.
  void Spawn(int unitId, Vec2 position) {
    const Ref<IKiruUnit> unit = CurScene().SpawnUnit(unitId);
    unit->TrsKiru()->SetXY(position);
    CurScene().ReOrder(0, true);
  }
  int OrderOf(std::string_view name) const { return Unit(name)->RenderOrder().OrderMin; }
  bool IsSounding(SoundId sound) const {
    return std::ranges::any_of(Audio().LiveSounds(),
                               [&](const auto& live) { return live.first.AudioCfgID == sound; });
  }
};

TEST_F(GymTest, ApparatusPosesARoleUntilItLeavesAndRefusesThings) {
  // The first entry spells out std::pair because it alone fixes the element type; the braces after
  // it are converted to that type.
  for (const auto& [apparatus, pose] : {std::pair{"rings", &RoleBody::IfDoubleBar},
                                        {"high_bar", &RoleBody::IfDoubleBar},
                                        {"parallel_bars", &RoleBody::IfDoubleBar},
                                        {"pommel_horse", &RoleBody::ifAnma}}) {
    SCOPED_TRACE(apparatus);
    // Taken once and read again after the trip away, so the role's body must be the same object
    // when the venue is entered again.
    const RoleBody& body = *RoleBodyOf(*Unit("rabbit"));
    DropOn("teddy", apparatus);
    EXPECT_EQ(CarrierOf("teddy"), "floor");
    DropOn("rabbit", apparatus);
    // The trip comes between the drop and the checks, so both the carrier and the pose have to
    // survive it.
    LeaveAndComeBack();
    EXPECT_EQ(CarrierOf("rabbit"), apparatus);
    EXPECT_TRUE(body.*pose);
    Carry("rabbit", {3, -5});
    EXPECT_FALSE(body.*pose);
    EXPECT_FALSE(IsSounding(kSwing));
    Carry("cat", {-9, -5});
  }
}

TEST_F(GymTest, TheRingsAreSilentOutOfSightAndHeardAgainWhileTheSwingGoesOn) {
  DropOn("rabbit", "rings", 4);
  EXPECT_TRUE(IsSounding(kSwing));
  // The rabbit stays on the rings throughout; only their visibility changes, and the sound has to
  // follow it both ways.
  Unit("rings")->SceneToMinigame();
  EXPECT_FALSE(IsSounding(kSwing));
  Unit("rings")->MinigameToScene();
  EXPECT_TRUE(IsSounding(kSwing));

  // The reset silences the swing without ending it: pose and sound are both there again after the
  // trip.
  Events().Dispatch<EGameEvent::RESET_CURRENT_SCENE_STATE>(Interact().CurScene());
  EXPECT_FALSE(IsSounding(kSwing));
  LeaveAndComeBack();
  EXPECT_TRUE(RoleBodyOf(*Unit("rabbit"))->IfDoubleBar);
  EXPECT_TRUE(IsSounding(kSwing));
  Carry("rabbit", {3, -5});
  LeaveAndComeBack();
  EXPECT_FALSE(IsSounding(kSwing)) << "nobody swings";
}

TEST_F(GymTest, TheTrampolineBouncesFromItsBedUntilTheBouncerIsTakenOff) {
  const float bed = PointOf("trampoline", "holdRoot").y;
  DropOn("rabbit", "trampoline", 0.8f);
  // The looks come after 0.8 s and 2.4 s of waiting. Both find the rabbit 2.5 above the bed, with
  // two bounce sounds recorded by then.
  EXPECT_NEAR(PositionOf("rabbit").y, bed + 2.5f, 0.05f);
  Wait(1.6f);
  EXPECT_NEAR(PositionOf("rabbit").y, bed + 2.5f, 0.05f);
  EXPECT_EQ(std::ranges::count(Sounds(), "sounds/36005"), 2);

  Carry("rabbit", {-8, -5}, 2);
  EXPECT_NEAR(PositionOf("rabbit").y, -5, 0.05f);
  // Still two after two more seconds, so lifting the rabbit off has ended the bouncing.
  EXPECT_EQ(std::ranges::count(Sounds(), "sounds/36005"), 2);

  // Two that are let go side by side bounce side by side.
  const Vec2 middle = PointOf("trampoline", "collider");
  Carry("rabbit", middle - Vec2(0.8f, 0), 0);
  Carry("cat", middle + Vec2(0.8f, 0), 0);
  EXPECT_GT(PositionOf("cat").x - PositionOf("rabbit").x, 1.2f);
}

TEST_F(GymTest, PlatesSnapToTheirOwnPointsOfTheBarbellAndTravelWithIt) {
  Spawn(kBigRedPlate, {0, 4});
  Spawn(kBigBluePlate, {2, 4});
  Spawn(kSmallRedPlate, {4, 4});
  Spawn(kBigYellowPlate, {6, 4});
  // Both places are looked up at each call, so the same check serves after the barbell has moved.
  const auto isOn = [&](std::string_view plate, std::string_view point) {
    return Distance(PositionOf(plate), PointOf("barbell", point)) < 0.01f;
  };
  const auto clanks = [&] { return std::ranges::count(Sounds(), "sounds/36001"); };
  // Big plates share points 1 and 2 in the order they arrive, so red gets 1 and blue gets 2; the
  // small one between them goes to 3 and uses up neither.
  for (const char* plate : {"big_red_plate", "small_red_plate", "big_blue_plate"}) DropOn(plate, "barbell");
  EXPECT_EQ(clanks(), 3);
  // Both of its points are taken: it is held where it was let go, without a clank.
  DropOn("big_yellow_plate", "barbell");
  EXPECT_EQ(CarrierOf("big_yellow_plate"), "barbell");
  EXPECT_FALSE(isOn("big_yellow_plate", "points/1") || isOn("big_yellow_plate", "points/2"));
  EXPECT_EQ(clanks(), 3);
  Carry("big_yellow_plate", {-2, -5});
  DropOn("teddy", "barbell");
  EXPECT_NE(CarrierOf("teddy"), "barbell");
  Carry("teddy", {1.4f, -5});
  Carry("barbell", {5, -4.6f});
  EXPECT_TRUE(isOn("big_red_plate", "points/1"));
  EXPECT_TRUE(isOn("big_blue_plate", "points/2"));
  EXPECT_TRUE(isOn("small_red_plate", "points/3"));
  EXPECT_GT(OrderOf("big_red_plate"), OrderOf("small_red_plate"));
  EXPECT_THAT(Sounds(), testing::Contains("sounds/36003"));

  Carry("big_red_plate", {-2, -5});
  // Lifting blue frees point 2 as well, yet it lands on 1: the first free point wins, not the one
  // it had before.
  DropOn("big_blue_plate", "barbell");
  EXPECT_TRUE(isOn("big_blue_plate", "points/1"));
}

TEST_F(GymTest, AGloveIsMirroredOnTheRightHand) {
  Carry("red_glove", PositionOf("cat") + Vec2(0.6f, 0.8f));
  EXPECT_TRUE(Unit("red_glove")->TrsKiru()->IsUnder(*Unit("cat")->TrsKiru()));
  EXPECT_EQ(Unit("red_glove")->TrsKiru()->LocalScale(), Vec3(-1, 1, 1));
}

TEST_F(GymTest, TheTwoMatsBreakATieInOppositeDirections) {
  for (const auto& [mat, rightInFront] : {std::pair{"blue_mat", true}, {"green_mat", false}}) {
    Carry("teddy", PointOf(mat, "collider") + Vec2(1, 0));
    Carry("duck", PointOf(mat, "collider") - Vec2(1, 0));
    // The drops may settle at different heights. Giving the duck the teddy's height makes the tie
    // that the mat has to break.
    Unit("duck")->TrsKiru()->SetXY({PositionOf("duck").x, PositionOf("teddy").y});
    // SetXY moves the duck without a drag, so the order is worked out again by hand.
    CurScene().ReorderAll(*Unit(mat));
    EXPECT_EQ(OrderOf("teddy") > OrderOf("duck"), rightInFront) << mat;
  }
}

TEST_F(GymTest, TheMassageBedIsForARoleOrForThingsButNotBothAtOnce) {
  const Vec2 bed = PositionOf("massage_bed");
  Carry("cat", {-1.5f, -5});
  Carry("rabbit", {3, -5});
  Carry("teddy", bed + Vec2(1.6f, 2));
  // Things are carried by the top and roles by the bed itself, two carriers that must still
  // exclude each other.
  EXPECT_EQ(CarrierOf("teddy"), "massage_bed_top");
  Carry("rabbit", bed + Vec2(-1, 1));
  EXPECT_EQ(CarrierOf("rabbit"), "floor");

  Carry("teddy", {1.4f, -5});
  Carry("rabbit", bed + Vec2(0, 1));
  EXPECT_EQ(CarrierOf("rabbit"), "massage_bed");
  Carry("teddy", bed + Vec2(1.6f, 2));
  EXPECT_EQ(CarrierOf("teddy"), "floor");
}

}  // namespace

}  // namespace kiru
