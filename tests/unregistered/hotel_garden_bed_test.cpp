/*
 * Checks the garden's soil bed, whose spots go from Origin through Sprout and CanPickUp to
 * PickedUp and back to Origin. A spot is watered either by carrying the seed bag over it or by
 * sending the watering event with its collider, which skips the bag. Pulling at a grown spot puts
 * a new plant unit into the scene and hands it to the finger, so the tests follow both the spot's
 * state and the plant's carrier. SetUp enters the garden and keeps the bed's behaviour for all the
 * helpers.
 */
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/armature.h"
#include "engine/anim/particles.h"
#include "unregistered/hotel_test.h"

namespace kiru {
namespace {

using testing::ElementsAre;

using SoilState = HotelSoilField_CB::ESoilState;

class HotelGardenBedTest : public HotelTest {
 protected:
  void SetUp() override {
    EnterGarden();
    // Can be fetched only after the garden is entered, since the bed is a unit of that scene.
    bed = BehaviourOf<HotelSoilField_CB>("soil_bed");
  }
  // The reference goes into the bed's own item, so it must not be kept once the bed is disposed.
  HotelSoilField_CB::SoilItem& Spot(int index) const { return *bed->Plants()[index]; }
  // The nodes are named after unit rows: spot 0 is 14060 and gives "garden_flower", spot 1 is
  // 14061 and gives "garden_daisy".
  Vec2 SpotAt(int index) const { return PointOf("soil_bed", index == 0 ? "plants/14060" : "plants/14061"); }
  // Holds the bag's spout over the spot, moving a little, until the spot has reached that state.
  void PourUntil(int index, SoilState state) {
    // The bag's root is held 1.5 to the right of the spot and 1.8 + 0.3 = 2.1 above it, which
    // brings the spout over the soil.
    const Vec2 root = SpotAt(index) + Vec2(1.5f, 1.8f) + Vec2(0, 0.3f);
    // The target swings between 0 and 0.04 because a bag held still does not pour. After 40 moves
    // the loop gives up without failing, so the caller must check the state itself.
    for (int move = 0; move < 40 && Spot(index).SoilState() != state; ++move)
      MoveTo(0, "seed_bag", root + Vec2(0.04f * (move % 2), 0));
  }
  int FlowersNamed(std::string_view name) const { return static_cast<int>(AllNamed(name).size()); }
  // A finger pulls from the spot and lets go there.
  void PullFrom(int index, Vec2 to) {
    // The press lands 0.4 above the spot's node, on the plant and not at its foot.
    Down(0, At(SpotAt(index) + Vec2(0, 0.4f)));
    Glide(0, At(to));
    Up(0);
    Wait(kSettleSeconds);
  }

  Ref<HotelSoilField_CB> bed;
};

TEST_F(HotelGardenBedTest, TheBagWatersASpotToAGrownPlantWithinTwoPoursAndPoursOnlyWhileItMoves) {
  const auto bag = Unit("seed_bag")->TrsKiru()->Require<Animator>();
  EXPECT_EQ(Spot(0).SoilState(), SoilState::Origin);
  EXPECT_FALSE(Shows("soil_bed", "plants/14060/plant"));
  PickUp(0, "seed_bag");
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
  PourUntil(0, SoilState::CanPickUp);
  EXPECT_EQ(Spot(0).SoilState(), SoilState::CanPickUp) << "the second pour does not wait for the growth";
  EXPECT_TRUE(figure->IsPlaying());
  // Watering can't lead to PickedUp, so this spends all 40 moves on the grown plant and shows that
  // more water changes nothing.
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

  // Only one watering is sent, so the step from Sprout to CanPickUp below has to come from time
  // alone.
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
  // Two waterings in a row take each spot from Origin to Sprout and on to CanPickUp, with no
  // growing time in between.
  for (int spot = 0; spot < 2; ++spot) {
    for (int pour = 0; pour < 2; ++pour)
      Events().Dispatch<TLXGameEvent::TRY_TO_WATERING_SOIL>(Spot(spot).PlantCollider());
  }
  Down(0, At(SpotAt(0) + Vec2(0, 0.4f)));
  Glide(0, At({-4, 1}), 0.2f);
  Down(1, At(SpotAt(1) + Vec2(0, 0.4f)));
  Glide(1, At({4, 1}), 0.2f);
  EXPECT_EQ(FlowersNamed("garden_daisy"), 0);
  EXPECT_EQ(Spot(1).SoilState(), SoilState::CanPickUp);
  Up(1);
  Glide(0, At({-3, 0}), 0.2f);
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
  // The row loses its dragger before the pull, so the flower comes up but can't follow the finger.
  TakeDraggerFrom(14060);
  Down(0, At(SpotAt(0) + Vec2(0, 0.4f)));
  Glide(0, At({-4, 1}), 0.2f);
  EXPECT_THAT(TakeFailures(), ElementsAre(testing::HasSubstr("has no dragger")));
  ASSERT_EQ(FlowersNamed("garden_flower"), 1) << "it stays where it came up";
  EXPECT_GT(Distance(PositionOf("garden_flower"), {-4, 1}), 1.5f);
  EXPECT_EQ(Spot(0).SoilState(), SoilState::PickedUp);
  Up(0);

  const Ref<Node> daisySpot = Unit("soil_bed")->TrsKiru()->Require("plants/14061");
  // The pull reads the row number from the node's name. With "weed" it finds no row, gives no
  // plant and leaves the spot at CanPickUp, so the same spot works once its name is back.
  daisySpot->SetName("weed");
  Drag(At(Vec2(daisySpot->Position()) + Vec2(0, 0.4f)), At({4, 1}));
  EXPECT_THAT(TakeFailures(), ElementsAre(testing::HasSubstr("not named after a unit row")));
  EXPECT_EQ(FlowersNamed("garden_daisy"), 0);
  EXPECT_EQ(Spot(1).SoilState(), SoilState::CanPickUp);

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
  const auto origin = Unit("soil_bed")->TrsKiru()->Require("plants/14060/origin");
  Step();
  EXPECT_EQ(Spot(0).SoilState(), SoilState::PickedUp);
  EXPECT_FALSE(origin->IsActive());
  EXPECT_FALSE(Shows("soil_bed", "plants/14060/plant"));
  EXPECT_EQ(FlowersNamed("garden_flower"), 1);
  Up(0);

  // Water on a bare spot must neither wake it early nor count towards its next growth.
  Events().Dispatch<TLXGameEvent::TRY_TO_WATERING_SOIL>(Spot(0).PlantCollider());
  Wait(2.5f);
  EXPECT_FALSE(origin->IsActive()) << "still bare";
  Until(
      "the spot grows back", [&] { return origin->IsActive(); }, 1);
  // One frame into a growth of one second the scale is still close to 0, well under the 0.2
  // allowed.
  Step();
  EXPECT_LT(origin->LocalScale().x, 0.2f) << "it grows from nothing";
  EXPECT_NE(Spot(0).SoilState(), SoilState::Origin) << "it is Origin only once it has grown back";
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
  // The flower is already a unit of its own, so it must outlive the bed it came from while the
  // finger goes on moving.
  Interact().DisposeUnit(Unit("soil_bed")->UnitIndex());
  Glide(0, At({-3, 1}), 0.2f);
  Up(0);
  // Longer than the 3 + 1 seconds that a spot needs to grow back, so a timer left over from the
  // bed would run out within it.
  Wait(5);
  EXPECT_EQ(FlowersNamed("garden_flower"), 1);

  PickUp(1, "seed_bag");
  EXPECT_TRUE(IsSounding(23010));
  Interact().DisposeUnit(Unit("seed_bag")->UnitIndex());
  Up(1);
  Step();
  EXPECT_FALSE(IsSounding(23010));
}

}  // namespace
}  // namespace kiru
