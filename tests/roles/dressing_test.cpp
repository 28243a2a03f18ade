/*
 * Dresses roles and mannequins by dragging clothes, hats, toys and food onto them, and checks
 * slots, pictures, drawing order and where replaced things end up. Giving an item to an occupied
 * slot pushes the old one out, which then falls to the floor or to another role beneath it, so
 * many tests wait for that fall before they look. Mannequins share the slots but stay put. The
 * last test plays at random and checks one rule for what is left.
 */
#include "engine/assets/sprite.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "interact/droppers/kiru_dropper_decorator.h"
#include "roles/roles_test.h"

namespace kiru {
namespace {

using testing::FloatNear;
using testing::HasSubstr;

constexpr std::string_view kTorsoClothes = "bodyRoot/body/body/unit/clothes";
// The face serves as the reference for drawing order: what is worn or held in front must have a
// higher order.
constexpr std::string_view kFace = "bodyRoot/head/db_head";

class DressingTest : public RolesTest {
 protected:
  // Returns an empty string when the renderer has no sprite, which the tests read as nothing being
  // worn there.
  std::string PictureAt(std::string_view name, std::string_view path) const {
    const Ref<Sprite> sprite = Unit(name)->TrsKiru()->Require<SpriteRenderer>(path)->GetSprite();
    return sprite ? sprite->Path() : "";
  }
};

TEST_F(DressingTest, NewClothesShowOnTheLimbsAndTheOldOnesLandBesideTheFeet) {
  ASSERT_EQ(TimesHeard("sounds/11007"), 0) << "default outfits go on in silence";
  // The short wait of 0.1 stops in the middle of the change, while the rabbit still laughs and the
  // old outfit is still falling.
  Give("hero", "rabbit", kOnBody, 0.1f);
  EXPECT_EQ(FaceOf("rabbit"), "xiao");
  EXPECT_EQ(TimesHeard("sounds/11007"), 1);
  const Ref<KiruPlacerRoleRelated> old = BehaviourOf<KiruPlacerRoleRelated>("star_coral");
  EXPECT_GT(old->Fall().routineProcess, 0) << "on its way down beside the feet";
  Wait(kSettleSeconds);
  // Once landed, the fall must have cleared both its progress and its tweeners, so that nothing
  // goes on moving the outfit.
  EXPECT_EQ(old->Fall().routineProcess, 0);
  EXPECT_THAT(old->Fall().AnimTweeners, testing::IsEmpty());

  EXPECT_EQ(FaceOf("rabbit"), "moren");
  EXPECT_THAT(PictureAt("rabbit", kTorsoClothes), HasSubstr("hero/torso"));
  EXPECT_THAT(PictureAt("rabbit", "bodyRoot/body/l_arm/unit/clothes"), HasSubstr("hero/sleeve_l"));
  // Worn clothes are shown by pictures on the limbs, so their own unit has to be hidden or they
  // would appear twice.
  EXPECT_FALSE(Unit("hero")->TrsKiru()->IsActiveInHierarchy());
  EXPECT_EQ(CarrierOf("star_coral"), "floor");
  EXPECT_THAT(PositionOf("star_coral"), IsNear2D(1.5f, -4));

  // The cape belongs between two bounds: above the lowest order of the rabbit and below its arm.
  const int cape = OrderAt("rabbit", "bodyRoot/body/body/unit/extra");
  EXPECT_GT(cape, Unit("rabbit")->RenderOrder().OrderMin) << "or the floor would hide it";
  EXPECT_LT(cape, OrderAt("rabbit", "bodyRoot/body/l_arm/unit"));

  // The first outfit has no cape. Putting it on again must clear that picture, or the hero's cape
  // would stay.
  Give("star_coral", "rabbit", kOnBody);
  EXPECT_EQ(PictureAt("rabbit", "bodyRoot/body/body/unit/extra"), "");
}

TEST_F(DressingTest, AHatIsDrawnRoundTheHeadAndIsSwappedOrPulledOff) {
  // The back of the brim is a separate part that shows only while the hat is worn. It is drawn
  // behind the arm and the front part over the face, so the head sits inside the hat.
  const Ref<Node> brim = Unit("sun_hat")->TrsKiru()->Require("back");
  Give("sun_hat", "rabbit", kOnFace);
  EXPECT_THAT(PositionOf("sun_hat").y, FloatNear(-4 + 2.28f, 0.05f));
  EXPECT_TRUE(brim->IsActive());
  EXPECT_LT(OrderAt("sun_hat", "back"), OrderAt("rabbit", "bodyRoot/body/l_arm/unit"));
  EXPECT_GT(OrderAt("sun_hat", "fore"), OrderAt("rabbit", kFace));
  EXPECT_LT(OrderAt("sun_hat", "fore"), Unit("pig")->RenderOrder().OrderMin) << "the pig stands in front";

  Give("crown", "rabbit", kOnFace);
  EXPECT_EQ(NameOf(Role("rabbit").Headwear), "crown");
  EXPECT_EQ(CarrierOf("sun_hat"), "floor");
  EXPECT_FALSE(brim->IsActive());

  // Grabbing 2.7 above the feet takes the crown, and the rabbit itself must stay where it is.
  Pull(PositionOf("rabbit") + Vec2(0, 2.7f), {6, -4.5f});
  EXPECT_FALSE(Role("rabbit").Headwear);
  EXPECT_EQ(CarrierOf("crown"), "floor");
  EXPECT_THAT(PositionOf("rabbit"), IsNear2D(0, -4));
}

TEST_F(DressingTest, AnArmReachesForAnItemWhichIsHeldSwappedAndPulledOut) {
  const RoleLimb& arm = *BodyOf("rabbit").LeftArm;
  // The finger stays down through the next checks, because the arm reaches only while the item is
  // held out nearby.
  PickUp(0, "flag");
  MoveTo(0, "flag", PositionOf("rabbit") + Vec2(-1, 1.5f));
  EXPECT_THAT(AngleOf(arm), FloatNear(93.563f, 0.01f));
  const RoleBody& body = BodyOf("rabbit");
  EXPECT_TRUE(body.ifLeft);
  EXPECT_FALSE(body.ifFirst);
  // The wanted angle lies beyond the limit, so the arm stops at 93.563 while targetZ keeps the
  // smaller value.
  EXPECT_LT(body.targetZ, 93.563f) << "higher than the arm can go";
  EXPECT_EQ(Vec2(body.latestPos), PositionOf("flag"));
  Up(0);
  Wait(1);
  EXPECT_EQ(NameOf(Role("rabbit").LefthandItem), "flag");
  EXPECT_THAT(AngleOf(arm), FloatNear(153.7f, 0.1f));
  EXPECT_GT(OrderAt("flag", "picture"), OrderAt("rabbit", kFace));
  EXPECT_THAT(Unit("flag")->TrsKiru()->LocalScale().y, FloatNear(0.77f, 0.01f));

  Give("teddy", "rabbit", kOnLeftHand);
  EXPECT_EQ(NameOf(Role("rabbit").LefthandItem), "teddy");
  EXPECT_EQ(CarrierOf("flag"), "floor");
  // In a hand the flag is shrunk to 0.77. World scale is checked because a mirrored parent would
  // show as a negative x.
  EXPECT_GE(Unit("flag")->TrsKiru()->WorldScale().x, 1) << "no longer small, nor mirrored";
  EXPECT_EQ(Unit("flag")->TrsKiru()->Euler(), Vec3(0));

  Carry("teddy", {6, -4});
  EXPECT_TRUE(body.ifFirst) << "the last item held out went out of reach";
  EXPECT_FALSE(Role("rabbit").LefthandItem);
  EXPECT_EQ(Unit("teddy")->TrsKiru()->LocalScale(), Vec3(1));
  EXPECT_THAT(PositionOf("rabbit"), IsNear2D(0, -4));
}

TEST_F(DressingTest, FoodStaysLevelInAHandIsEatenAtTheMouthAndComesBackHome) {
  Give("apple", "rabbit", kOnRightHand);
  EXPECT_EQ(NameOf(Role("rabbit").RighthandItem), "apple");
  // The arm is turned but the apple must be level in the world. DeltaDegrees makes a full turn
  // count as zero.
  EXPECT_THAT(DeltaDegrees(0, Unit("apple")->TrsKiru()->Rotation()), FloatNear(0, 0.01f));

  Give("apple", "rabbit", kOnFace, 1);
  EXPECT_EQ(FaceOf("rabbit"), "chi");
  // Eaten food is shrunk to nothing and not destroyed, which is what lets the same apple return to
  // the shelf at full size.
  EXPECT_EQ(Unit("apple")->TrsKiru()->LocalScale(), Vec3(0));
  EXPECT_EQ(TimesHeard("sounds/11002"), 1);
  Wait(1.5f);
  EXPECT_EQ(FaceOf("rabbit"), "moren");
  EXPECT_EQ(CarrierOf("apple"), "shelf");
  EXPECT_THAT(PositionOf("apple"), IsNear2D(4, 3));
  EXPECT_EQ(Unit("apple")->TrsKiru()->LocalScale(), Vec3(1));
}

TEST_F(DressingTest, AnItemRolledBackOutOfAHandLeavesItFree) {
  Give("apple", "rabbit", kOnRightHand);
  Events().Dispatch<EGameEvent::ROLLBACK_TARGET_UNIT>(Unit("apple")->UnitIndex());
  EXPECT_EQ(CarrierOf("apple"), "shelf");
  // The slot has to be emptied along with the move, or the hand would still count an apple that
  // lies on the shelf.
  EXPECT_FALSE(Role("rabbit").RighthandItem);
}

TEST_F(DressingTest, OverlappingRolesPassAHatOnWithoutTakingEachOthersPlace) {
  Give("sun_hat", "rabbit", kOnFace);
  // Both ride on the floor's edge, so that a replaced hat is offered to whoever stands under it. Let go on
  // one spot, the pig would land beside the rabbit; roles can overlap all the same, on holders one in front
  // of the other, so the pig is moved under the rabbit's hat once it has landed.
  Carry("rabbit", {2, 0});
  Carry("pig", {2.2f, 0});
  Unit("pig")->TrsKiru()->SetXY(PositionOf("rabbit") + Vec2(0.2f, 0));
  // One step lets the new position take effect before the hats change.
  Step();
  // This starts a chain: the crown pushes off the sun hat, the pig below catches it, and its own
  // chef hat falls to the floor.
  Give("crown", "rabbit", kOnFace);
  EXPECT_EQ(NameOf(Role("rabbit").Headwear), "crown");
  EXPECT_EQ(NameOf(Role("pig").Headwear), "sun_hat");
  EXPECT_EQ(CarrierOf("chef_hat"), "floor");
}

TEST_F(DressingTest, ItemsAreWetOnlyWhileARoleInWaterHasThem) {
  // A fresh copy makes the check one of identity: no other sprite can have this very material by
  // chance.
  const Ref<Material> water = Material::Default()->Copy();
  const auto isWet = [&](std::string_view name) {
    return Unit(name)->TrsKiru()->GetInChildren<SpriteRenderer>()->SharedMaterial() == water;
  };
  const KiruIndex rabbit = Unit("rabbit")->UnitIndex();
  Events().Dispatch<EGameEvent::ROLE_IN_WATER_STATE>({rabbit, true, water});
  Give("flag", "rabbit", kOnRightHand);
  EXPECT_TRUE(isWet("flag"));
  Give("teddy", "rabbit", kOnRightHand);
  // Dropping out of the hand dries the flag although the rabbit is still in the water. Later the
  // teddy dries while still held, because the rabbit has left it.
  EXPECT_FALSE(isWet("flag"));
  EXPECT_TRUE(isWet("teddy"));
  Events().Dispatch<EGameEvent::ROLE_IN_WATER_STATE>({rabbit, false, nullptr});
  EXPECT_FALSE(isWet("teddy"));
}

TEST_F(DressingTest, AThingThatTreatsARoleAsAHolderFallsOffIt) {
  Give("loner", "rabbit", kOnFace);
  EXPECT_EQ(CarrierOf("loner"), "floor");
}

TEST_F(DressingTest, AMannequinGivesUpItsHatAndClothesAndNeverMoves) {
  const Vec2 feet = PositionOf("mannequin");
  EXPECT_THAT(PictureAt("mannequin", kTorsoClothes), HasSubstr("fairy/model"));
  // Aimed at the head, this pull takes only the tiara; the clothes must stay on.
  Pull(feet + Vec2(0, 2.7f), {3, -4.5f});
  EXPECT_EQ(CarrierOf("tiara"), "floor");
  EXPECT_EQ(NameOf(Role("mannequin").Clothes), "fairy");

  // With a finger that the clothes have never known.
  Down(3, At(feet + kOnBody));
  Glide(3, At({6, -4.5f}));
  Up(3);
  Wait(kSettleSeconds);
  EXPECT_THAT(PositionOf("fairy"), IsNear2D(6, -3.5f));
  EXPECT_EQ(PictureAt("mannequin", kTorsoClothes), "");

  // Nothing is left to take off now, so the pull meets the bare mannequin, which must not follow
  // the finger.
  Pull(feet + kOnBody, {0, 1});
  EXPECT_EQ(PositionOf("mannequin"), feet);
}

TEST_F(DressingTest, AMannequinThatGoesLeavesWhatItWoreBehind) {
  // Both are held by reference so that, after the mannequin is gone, the assertion can tell
  // whether they were destroyed with it.
  const Ref<IKiruUnit> tiara = Unit("tiara");
  const Ref<IKiruUnit> fairy = Unit("fairy");
  Interact().DisposeUnit(Unit("mannequin")->UnitIndex());
  Wait(kSettleSeconds);
  ASSERT_TRUE(tiara && fairy);
  EXPECT_EQ(CarrierOf("tiara"), "floor");
  EXPECT_EQ(CarrierOf("fairy"), "floor");
  // Clothes are hidden while worn, so being picked up and put on again proves that the fairy
  // outfit came back in working order.
  Carry("fairy", PositionOf("rabbit") + kOnBody);
  EXPECT_EQ(NameOf(Role("rabbit").Clothes), "fairy");
}

TEST_F(DressingTest, AHalfMannequinTakesOnlyWhatItHasAPlaceFor) {
  // Each half gets the wrong kind first: the hat stand has no place for clothes, nor the dress
  // form for a hat.
  Give("hero", "hat_stand", kOnBody);
  EXPECT_EQ(CarrierOf("hero"), "floor");
  Give("crown", "dress_form", kOnBody);
  EXPECT_EQ(CarrierOf("crown"), "floor");

  Give("hero", "dress_form", kOnBody);
  Give("sun_hat", "hat_stand", kOnBody);
  EXPECT_EQ(NameOf(Role("dress_form").Clothes), "hero");
  EXPECT_EQ(NameOf(Role("hat_stand").Headwear), "sun_hat");
  // Unlike on a role, clothes go onto a mannequin without the dressing sound.
  EXPECT_EQ(TimesHeard("sounds/11007"), 0);

  Pull(PositionOf("hat_stand") + Vec2(0, 0.4f), {3, -4.5f});
  EXPECT_EQ(CarrierOf("sun_hat"), "floor") << "a hat stand can be touched anywhere";
}

TEST_F(DressingTest, ThreeFingersAtRandomLeaveEverythingWornHeldOrStanding) {
  constexpr int kFingers = 3;
  constexpr int kMoves = 1500;
  const auto nearSomething = [this] {
    // Aims from the foot of a random unit up to 2.6 above it, which takes in bodies, hands and
    // hats, so most touches have something to meet.
    const Vec2 foot = Random().Pick(CurScene().SceneUnitDict).second->TrsKiru()->Position();
    const Vec2 point = foot + Vec2(Random().Range(-0.8f, 0.8f), Random().Range(-0.8f, 2.6f));
    return At(glm::clamp(point, Vec2(-7, -4.8f), Vec2(7, 4)));  // Clear of the HUD's buttons.
  };
  std::array<int, kFingers> steps{};
  for (int move = 0; move < kMoves; ++move) {
    const int finger = Random().Range(0, kFingers);
    // Each finger has its own count and so goes through press, glide and release in order, however
    // the three are mixed.
    const int step = steps[finger]++ % 3;
    if (step == 0) Down(finger, nearSomething());
    if (step == 1) Glide(finger, nearSomething(), 0.1f);
    if (step == 2) Up(finger);
  }
  for (int finger = 0; finger < kFingers; ++finger) {
    // A remainder means the finger is still down. After 4 steps, 4 % 3 = 1: it has pressed again
    // and must be lifted before the final wait.
    if (steps[finger] % 3 != 0) Up(finger);
  }
  Wait(4);

  // Guards against a run in which the fingers met nothing and the rule below held trivially.
  EXPECT_GT(TimesHeard("sounds/11007"), 3) << "or this was no game of dressing up";
  for (const auto& [index, unit] : CurScene().SceneUnitDict) {
    const auto dropper = unit->GetTargetBehaviourDecorator<KiruDropperDecorator>();
    if (!dropper || NameOf(unit) == "tray") continue;  // The tray starts on nothing.
    const auto placer = unit->GetTargetBehaviourDecorator<KiruPlacerDecoratorBase>();
    // Exactly one of the two must be set: an item is either placed on a holder or caught by a
    // dropper's catcher. Neither would leave it in the air, and both would give it two owners.
    EXPECT_NE(static_cast<bool>(placer->PlacerHolder()), static_cast<bool>(dropper->DropperCatcher()))
        << NameOf(unit);
  }
}

}  // namespace
}  // namespace kiru
