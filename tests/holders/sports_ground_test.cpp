/*
 * Tries the furniture of a sports ground: a stretcher, a bench, a sand pit, a bin, and tables that
 * take food or a tray. Units are dropped at an offset from the furniture's origin, and the tests
 * then read the carrier, the role's body flags, the scale or the effects in the scene. Where
 * something happens over time, as in the bin or the sand, the wait given to DropOn picks the
 * moment that is checked.
 */
#include "engine/scene/scene.h"
#include "interact/toy_box_test.h"
#include "roles/body/role_body.h"
#include "roles/views/kiru_role_view.h"

namespace kiru {
namespace {

constexpr int kSportsGround = 934;

class SportsGroundTest : public ToyBoxTest {
 protected:
  void SetUp() override { Enter(kSportsGround); }

  // Dereferences what RoleBodyOf gives, so the name must be that of a role and not of a thing.
  const RoleBody& BodyOf(std::string_view role) const { return *RoleBodyOf(*Unit(role)); }
  // Lets go over that furniture, measured from its origin.
  void DropOn(std::string_view name, std::string_view furniture, Vec2 offset, float wait = kSettleSeconds) {
    Carry(name, PositionOf(furniture) + offset, wait);
  }
  // The copies of the sand pit's effect that are playing now.
  static int PuffsOfSand() {
    int puffs = 0;
    // Each root adds 1 if it is active and has the effect's name, otherwise 0. A copy placed under
    // another node would not be counted.
    for (const Ref<Node>& root : Scenes().AllRoots()) puffs += root->IsActive() && root->Name() == "effect";
    return puffs;
  }
};

TEST_F(SportsGroundTest, OneRoleLiesOnTheStretcherAndGetsUpWhenLifted) {
  DropOn("rabbit", "stretcher", {-1.5f, 1.6f});
  EXPECT_EQ(CarrierOf("rabbit"), "stretcher");
  EXPECT_TRUE(BodyOf("rabbit").IfLying);
  EXPECT_FALSE(BodyOf("rabbit").ifOpenInertia);

  // Aimed two units to the right of the rabbit's spot, so the cat is refused because the stretcher
  // is taken and not because the same place is.
  DropOn("cat", "stretcher", {0.5f, 1.6f});
  EXPECT_NE(CarrierOf("cat"), "stretcher");
  EXPECT_FALSE(BodyOf("cat").IfLying);

  Carry("rabbit", {-8.9f, -5});
  EXPECT_EQ(CarrierOf("rabbit"), "floor");
  EXPECT_FALSE(BodyOf("rabbit").IfLying);
  EXPECT_TRUE(BodyOf("rabbit").ifOpenInertia);
}

TEST_F(SportsGroundTest, RolesSitAlongTheBenchAndThingsStayOnItsSeat) {
  // Far to the left of the line's end, but on the bench all the same.
  DropOn("rabbit", "team_bench", {-2.1f, 1.4f});
  EXPECT_EQ(CarrierOf("rabbit"), "team_bench");
  EXPECT_TRUE(BodyOf("rabbit").ifSeated);
  // Seating is measured at the role's sit point, not at its origin, and that point is brought to
  // the near end of the line.
  const Vec2 seat = PointOf("rabbit", "sitpoint");
  EXPECT_NEAR(seat.x, PointOf("team_bench", "min").x, 0.05f);
  EXPECT_NEAR(seat.y, PointOf("team_bench", "min").y, 0.05f);

  DropOn("baton", "team_bench", {1, 0.9f});
  EXPECT_EQ(CarrierOf("baton"), "team_bench");
  Carry("rabbit", {-8.9f, -5});
  EXPECT_FALSE(BodyOf("rabbit").ifSeated);
  EXPECT_EQ(CarrierOf("baton"), "team_bench");
}

TEST_F(SportsGroundTest, WhatLandsInTheSandPitThrowsUpSandThatSettles) {
  ASSERT_EQ(PuffsOfSand(), 0);
  // One is let go over the pit, and one falls into it from above.
  DropOn("baton", "sand_pit", {-1, 0}, 0.5f);
  EXPECT_EQ(CarrierOf("baton"), "sand_pit");
  EXPECT_EQ(PuffsOfSand(), 1);
  DropOn("bottle", "sand_pit", {1, 3}, 0);
  // Steps frame by frame for at most 120 frames, or two seconds, and stops once the bottle has a
  // carrier, so that its puff is looked at just after the landing.
  for (int frame = 0; frame < 120 && CarrierOf("bottle").empty(); ++frame) Wait(1 / 60.0f);
  EXPECT_EQ(CarrierOf("bottle"), "sand_pit");
  // At least one, because the baton's puff may still be playing.
  EXPECT_GE(PuffsOfSand(), 1);
  Wait(2);
  EXPECT_EQ(PuffsOfSand(), 0);
}

TEST_F(SportsGroundTest, FoodThrownInTheBinGoesHomeAndTheBinTakesNothingElse) {
  DropOn("burger", "dustbin", {0, 1.4f}, 0.3f);
  EXPECT_TRUE(Unit("dustbin")->TrsKiru()->Require("cover")->IsActive());
  // The bin refuses whatever has no way home, and anything while it swallows.
  DropOn("baton", "dustbin", {0, 1.4f}, 0.1f);
  // A scale of 0 would mean that the baton had been swallowed.
  EXPECT_NE(Unit("baton")->TrsKiru()->WorldScale().x, 0);
  Wait(kSettleSeconds);
  EXPECT_NE(CarrierOf("baton"), "dustbin");
  // Refused by the bin, it still has to land on some carrier and not be left hanging.
  EXPECT_NE(CarrierOf("baton"), "");
  EXPECT_FALSE(Unit("dustbin")->TrsKiru()->Require("cover")->IsActive());
  EXPECT_EQ(CarrierOf("burger"), "snack_counter");
  EXPECT_NEAR(Unit("burger")->TrsKiru()->WorldScale().x, 1, 0.05f);
}

TEST_F(SportsGroundTest, ATraySnapsOntoATableWithItsFoodAndThenTheTableTakesNoMore) {
  DropOn("snack_tray", "picnic_table", {1, 1.1f});
  EXPECT_EQ(CarrierOf("snack_tray"), "picnic_table");
  EXPECT_LT(Distance(PositionOf("snack_tray"), PointOf("picnic_table", "plateroot")), 0.02f);
  // The sandwich keeps the tray as its carrier; it is not handed over to the table.
  EXPECT_EQ(CarrierOf("sandwich"), "snack_tray");

  DropOn("burger", "picnic_table", {-1.4f, 1.1f});
  EXPECT_NE(CarrierOf("burger"), "picnic_table");
  // A table takes food, but not a thing that is only held.
  DropOn("baton", "snack_counter", {-2, 1.4f});
  EXPECT_NE(CarrierOf("baton"), "snack_counter");
}

TEST_F(SportsGroundTest, OnlyThePlateLeavingLetsATableTakeFoodAgain) {
  // The counter holds the tray and, beside it, the burger.
  Carry("burger", {-6, -5});
  DropOn("burger", "snack_counter", {-2.8f, 1.4f});
  EXPECT_NE(CarrierOf("burger"), "snack_counter");

  // Moving the tray to the other table is what frees the counter, so the same drop now succeeds.
  DropOn("snack_tray", "picnic_table", {1, 1.1f});
  EXPECT_EQ(CarrierOf("snack_tray"), "picnic_table");
  DropOn("burger", "snack_counter", {-2.8f, 1.4f});
  EXPECT_EQ(CarrierOf("burger"), "snack_counter");
}

TEST_F(SportsGroundTest, FoodSnatchedFromTheBinStaysInTheHandAndTheBinIsFreeAgain) {
  DropOn("burger", "dustbin", {0, 1.4f}, 0.2f);
  PickUp(0, "burger");
  EXPECT_FALSE(Unit("dustbin")->TrsKiru()->Require("cover")->IsActive());
  // Gives the rest of the swallowing time to run, had the pick-up not stopped it; it would shrink
  // the burger or send it home.
  Wait(kSettleSeconds);
  EXPECT_EQ(CarrierOf("burger"), "");
  EXPECT_GT(Unit("burger")->TrsKiru()->WorldScale().x, 0);
  MoveTo(0, "burger", {-6, -5});
  Up(0);
  Wait(kSettleSeconds);
  EXPECT_EQ(CarrierOf("burger"), "floor");
  EXPECT_NEAR(Unit("burger")->TrsKiru()->WorldScale().x, 1, 0.05f);

  // A second, undisturbed throw shows that the interrupted one left the bin working from cover to
  // homecoming.
  DropOn("burger", "dustbin", {0, 1.4f}, 0.2f);
  EXPECT_TRUE(Unit("dustbin")->TrsKiru()->Require("cover")->IsActive());
  Wait(kSettleSeconds);
  EXPECT_EQ(CarrierOf("burger"), "snack_counter");
}

}  // namespace
}  // namespace kiru
