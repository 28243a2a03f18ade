/*
 * Drives a café venue with simulated fingers and dispatched events, to check how water containers
 * fill, empty and are carried, and how a coffee machine and a thirsty rabbit act on them. A
 * container is filled in one of two ways: Fill sends the event directly, while HoldUnder carries
 * the cup to an outlet and leaves the filling to the machine. The checks then read the container's
 * state, its "full" picture and the sounds heard. FingerFor reads the drag offset, so the unit has
 * to be picked up first.
 */
#include "engine/assets/sprite.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/app/assetbundle_module.h"
#include "framework/events/game_event_dispatcher.h"
#include "interact/draggers/kiru_dragger_decorator.h"
#include "interact/scene_camera.h"
#include "roles/body/i_role_body.h"
#include "roles/holders/kiru_holder_role.h"
#include "unregistered/seashore_test.h"

namespace kiru {
namespace {

class SeashoreCafeTest : public SeashoreTest {
 protected:
  using enum KiruDraggerWaterContainer::EWaterState;

  void SetUp() override {
    Launch();
    Enter(kCafe);
  }
  KiruDraggerWaterContainer::EWaterState StateOf(std::string_view name) const {
    return BehaviourOf<KiruDraggerWaterContainer>(name)->WaterState();
  }
  Ref<SpriteRenderer> FullOf(std::string_view name) const {
    return Unit(name)->TrsKiru()->Require<SpriteRenderer>("full");
  }
  bool ShowsFull(std::string_view name) const { return FullOf(name)->GetNode().IsActiveInHierarchy(); }
  Ref<Sprite> Drink(std::string_view sprite) const {
    return AssetbundleModule::LoadAsset<Sprite>(std::string(KiruDraggerSeashoreCoffeeCup::IMG_BASE_PATH) +
                                                std::string(sprite));
  }
  // The event names its target twice, by the id of the unit's row and by a collider. Units of one
  // row share the id, so the collider decides which of them is filled.
  void Fill(std::string_view name, Ref<Collider> collider) {
    Events().Dispatch<TLXGameEvent::TRY_TO_FULLFILL_WATER_CONTAINER>(
        {{Unit(name)->KiruUnitCfg().id}, collider, 0});
  }
  // Holds the finger about there for a few checks.
  void Hover(int finger, Vec2 world, int frames = 25) {
    const Pixel at = At(world);
    // The pixel alternates between at.x and at.x + 1, so two moves in a row never report the same
    // place: 300, 301, 300 and so on.
    for (int frame = 0; frame < frames; ++frame) Move(finger, Pixel{at.x + frame % 2, at.y});
  }
  // Where the finger is while the unit that it carries has its root at `root`.
  Vec2 FingerFor(std::string_view name, Vec2 root) const {
    // The root lies at finger plus offset, so the offset is taken off: for a root at (2, 1) and an
    // offset of (0, 0.5) the finger belongs at (2, 0.5).
    return root - Vec2(BehaviourOf<KiruDraggerDecorator>(name)->DragOffset());
  }
  // Lifts the cup from its home straight up until its root is under the outlet, and holds it there.
  void HoldUnder(std::string_view outlet) {
    const Vec2 under = PointOf("coffee_machine", fmt::format("trigger/{}", outlet)) + Vec2(0, -0.6f);
    PickUp(0, "cafe_cup");
    // Goes sideways at the cup's present height and climbs afterwards, so the cup reaches the
    // outlet from straight below and not on a slant.
    Glide(0, At(FingerFor("cafe_cup", {under.x, PositionOf("cafe_cup").y})), 0.2f);
    Glide(0, At(FingerFor("cafe_cup", under)), 0.3f);
    Hover(0, FingerFor("cafe_cup", under));
  }
  Vec2 Mouth() const {
    const IRoleBody& body = BehaviourOf<KiruHolderRoleNew>("rabbit")->RoleUnitView().MainBody();
    for (const Ref<Collider>& collider : Unit("rabbit")->AllColliders()) {
      if (body.ColliderTypeOf(collider) == EBodyColliderType::Mouse) return collider->WorldBounds().Center();
    }
    // Fail must not return, because there is no value to give when no collider is of the Mouse
    // type.
    Fail("the rabbit has no mouth");
  }
  // Carries the cup so that the point just above the finger is at the rabbit's mouth, and holds it there.
  void OfferToTheRabbit() {
    const Ref<Camera> camera = SceneCam().KiruCam();
    // The 100 is in screen pixels, so it is taken off between the two conversions: a mouth at
    // pixel y 640 puts the finger at 540. The finger itself is aimed here, not the cup's root.
    const Vec2 finger = camera->ScreenToWorld(camera->WorldToScreen(Mouth()) - Vec2(0, 100));
    Glide(0, At(finger), 0.3f);
    Hover(0, finger);
  }
};

TEST_F(SeashoreCafeTest, AContainerIsFilledAndEmptiedOnlyThroughItsOwnColliders) {
  EXPECT_EQ(StateOf("water_jug"), Empty);
  EXPECT_FALSE(ShowsFull("water_jug"));
  // The id is right but the collider is another unit's, so nothing may happen. The dispatch after
  // it has the right collider and no id.
  Fill("water_jug", Unit("drink_cup")->AllColliders().front());
  EXPECT_EQ(StateOf("water_jug"), Empty);
  Events().Dispatch<TLXGameEvent::TRY_TO_FULLFILL_WATER_CONTAINER>(
      {{}, Unit("water_jug")->AllColliders().front(), 0});
  EXPECT_EQ(StateOf("water_jug"), Empty);

  Fill("water_jug", Unit("water_jug")->AllColliders().front());
  // This second fill meets a full container and must change nothing, which the single 11018
  // counted below shows.
  Fill("water_jug", Unit("water_jug")->AllColliders().front());
  EXPECT_EQ(StateOf("water_jug"), Full);
  EXPECT_TRUE(ShowsFull("water_jug"));
  EXPECT_EQ(TimesHeard("11018"), 1);

  Events().Dispatch<TLXGameEvent::TRY_TO_EMPTY_WATER_CONTIANER>(
      {{Unit("water_jug")->KiruUnitCfg().id}, Unit("water_jug")->AllColliders().front()});
  EXPECT_EQ(StateOf("water_jug"), Empty);
  EXPECT_FALSE(ShowsFull("water_jug"));
}

TEST_F(SeashoreCafeTest, ARoleDrinksFromACupHeldJustBelowItsMouthAndEmptiesIt) {
  Fill("drink_cup", Unit("drink_cup")->AllColliders().front());
  PickUp(0, "drink_cup");
  OfferToTheRabbit();
  EXPECT_EQ(StateOf("drink_cup"), Empty);
  Up(0);
  Wait(kSettleSeconds);

  // An empty one is drunk from all the same, once the role has finished the last drink.
  PickUp(0, "drink_cup");
  OfferToTheRabbit();
  Up(0);
  Wait(kSettleSeconds);
  EXPECT_EQ(CarrierOf("drink_cup"), "floor");
}

TEST_F(SeashoreCafeTest, ACupKeepsToItsFingerWhileAnotherFingerCarriesSomethingElse) {
  PickUp(0, "drink_cup");
  Glide(0, At(FingerFor("drink_cup", {-2, -1})), 0.2f);
  PickUp(1, "water_jug");
  Glide(1, At(FingerFor("water_jug", {4, -1})), 0.2f);
  Glide(0, At(FingerFor("drink_cup", {-3, -1})), 0.2f);
  EXPECT_NEAR(PositionOf("drink_cup").x, -3, 0.05f);
  EXPECT_NEAR(PositionOf("water_jug").x, 4, 0.05f);
  Up(0);
  Up(1);
  Wait(kSettleSeconds);
  EXPECT_EQ(CarrierOf("drink_cup"), "floor") << "let go, not left in the air";
  EXPECT_EQ(CarrierOf("water_jug"), "floor");
}

TEST_F(SeashoreCafeTest, TheFireSwapsWhichOfOutletsFourAndFiveIsOpen) {
  const auto machine = BehaviourOf<SeashoreCoffeeTrigger_CB>("coffee_machine");
  EXPECT_FALSE(machine->FireState());
  EXPECT_FALSE(Unit("coffee_machine")->TrsKiru()->Require("trigger/4")->IsActiveInHierarchy());
  TapUnit("coffee_machine", "trigger/5");
  EXPECT_TRUE(machine->FireState());
  EXPECT_TRUE(Unit("coffee_machine")->TrsKiru()->Require("fire")->IsActiveInHierarchy());
  EXPECT_FALSE(Unit("coffee_machine")->TrsKiru()->Require("trigger/5")->IsActiveInHierarchy());
  // Outlet 3 is no switch: tapping it leaves the fire burning, while 5 lit it and 4 puts it out.
  TapUnit("coffee_machine", "trigger/3");
  EXPECT_TRUE(machine->FireState());
  TapUnit("coffee_machine", "trigger/4");
  EXPECT_FALSE(machine->FireState());
  EXPECT_TRUE(Unit("coffee_machine")->TrsKiru()->Require("trigger/5")->IsActiveInHierarchy());
}

TEST_F(SeashoreCafeTest, ACupUnderAnOutletFillsWithItsDrinkAndKeepsItUntilItIsDrunk) {
  HoldUnder("4");  // shut while the fire is out
  EXPECT_EQ(StateOf("cafe_cup"), Empty);
  Up(0);
  Wait(kSettleSeconds);
  HoldUnder("3");
  EXPECT_EQ(StateOf("cafe_cup"), Full);
  EXPECT_EQ(FullOf("cafe_cup")->GetSprite(), Drink("Hai_wu_86"));
  EXPECT_EQ(TimesHeard("11018"), 1);
  EXPECT_EQ(StateOf("water_jug"), Empty);
  Up(0);
  Wait(kSettleSeconds);

  // A full cup keeps its first drink under another outlet. It takes a new one after the rabbit has
  // emptied it, as outlet 2 shows further down.
  HoldUnder("1");
  EXPECT_EQ(FullOf("cafe_cup")->GetSprite(), Drink("Hai_wu_86"));
  OfferToTheRabbit();
  EXPECT_EQ(StateOf("cafe_cup"), Empty);
  Glide(0, At(FingerFor("cafe_cup", {-3, -4.4f})), 0.3f);  // out of the rabbit's way
  Up(0);
  Wait(kSettleSeconds);

  HoldUnder("2");
  EXPECT_EQ(StateOf("cafe_cup"), Full);
  EXPECT_EQ(FullOf("cafe_cup")->GetSprite(), Drink("Hai_wu_85"));
  // The unit goes while a finger still holds it, so the moves and the release that follow have to
  // cope with a drag whose unit is gone.
  Interact().DisposeUnit(Unit("cafe_cup")->UnitIndex());
  Hover(0, {0, 0});
  Up(0);
  Step();
}

TEST_F(SeashoreCafeTest, OnlyTheCupUnderTheOutletFillsAndNotAnotherOfItsRow) {
  // Spawned from the same row, the twin has the cup's id, so a match by id alone would fill both.
  const Ref<IKiruUnit> twin = CurScene().SpawnUnit(Unit("cafe_cup")->KiruUnitCfg().id);
  twin->TrsKiru()->SetPosition({-2.5f, -4.4f, 0});
  const auto twinCup = twin->GetTargetBehaviourDecorator<KiruDraggerWaterContainer>();
  HoldUnder("3");
  ASSERT_EQ(StateOf("cafe_cup"), Full);
  EXPECT_NE(twinCup->WaterState(), Full) << "far from the outlet";
  Up(0);
  Wait(kSettleSeconds);

  Fill("cafe_cup", twin->TrsKiru()->Require<Collider>("collider"));
  EXPECT_EQ(twinCup->WaterState(), Full) << "a fill through its own collider";
}

}  // namespace
}  // namespace kiru
